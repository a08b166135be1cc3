#pragma once

#include "engine/ui/controls/tap_only_press.h"
#include "game/merge/pieces/merge_item_behaviour.h"

namespace game {

/// A high piece that lies on the grid for a few seconds, and can be had for an ad or a ticket.
class RewardedMergeItemBehaviour : public MergeItemBehaviour {
public:
    static void Describe(Type<RewardedMergeItemBehaviour>& type);

    void Init(int level) override;
    /// Its label stays as authored.
    void UpdateStatus() override {}
    void Dispose() override;
    void SetRewardSource(std::string rewardSource) { rewardedSource = std::move(rewardSource); }

    /// With true when the piece was earned, and false when its time ran out or the ad was closed early.
    Event<RewardedMergeItemBehaviour&, bool> Resolved;

private:
    void OnFrame() override;
    void OnAnswered(bool success);
    Routine CountDown();

    Ref<Image> rwTimerRadialImage;
    std::string rewardedSource;
    LayerMask layerMask;

    RoutineHandle _timerRoutine;
    TapOnlyPress _press;
};

}  // namespace game
