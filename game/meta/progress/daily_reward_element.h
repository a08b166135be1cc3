#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IAPItemElement;

/// Money and a merge piece, once a day. Between claims its button counts down.
class DailyRewardElement : public Component {
public:
    /// With the level of the piece, which the merge area puts on its grid if there is room.
    static inline StaticEvent<int> MergePartClaimed;

    static void Describe(Type<DailyRewardElement>& type);

    /// True once more than a day has passed since the last claim.
    static bool CanClaim();
    void OnClaimButtonClicked();

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { _timerCoroutine.Stop(); }

    void Refresh();
    Routine CountDown();

    Ref<Text> buttonText;
    Ref<Button> claimButton;
    Ref<SceneObject> rewardIndicator;
    Ref<IAPItemElement> moneyRewardItem;
    Ref<IAPItemElement> partRewardItem;

    RoutineHandle _timerCoroutine;
    int _moneyReward = 0;
    int _partLevel = 0;
};

}  // namespace game
