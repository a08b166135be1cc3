#pragma once

#include "engine/ui/ui.h"
#include "game/meta/quests/mission.h"

namespace game {

/// One row of the quest popup.
class QuestElement : public Component {
public:
    /// The claim is pending from this moment on.
    static inline StaticEvent<const Mission&> QuestClaimClicked;
    /// When the first coin has arrived, whether or not the row is still there.
    static inline StaticEvent<const Mission&> QuestClaimRequested;

    static void Describe(Type<QuestElement>& type);

    void Initialize(Asset<Mission> mission) { SetData(std::move(mission)); }
    /// The quest must be one of the current chapter.
    void SetData(Asset<Mission> mission);
    void OnGetButtonClicked();
    void ClaimReward() { OnGetButtonClicked(); }

private:
    void ShowClaim(bool claimed, bool claimable);

    Ref<Image> outlineImage;
    Color defaultColor;
    Color highlightedColor;
    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    Ref<Text> questTitleText;
    Ref<Slider> progressBar;
    Ref<Text> progressText;
    Ref<Button> claimButton;
    Ref<Text> claimButtonText;

    Asset<Mission> _mission;
};

}  // namespace game
