#pragma once

#include "engine/ui/ui.h"
#include "game/shell/popups/shrinking_popup.h"

namespace game {

class DailyQuestPopupView;
class QuestElement;

class DailyQuestPopupController : public UnmountingController<DailyQuestPopupView> {};

/// Lists the quests of the current chapter, with the chapter's progress and reward.
class DailyQuestPopupView : public ShrinkingPopupView {
public:
    /// After the coins of the claim, whether or not the popup is still there.
    static inline StaticEvent<> GroupMissionRewardRequested;
    static inline StaticEvent<bool> Toggled;

    static void Describe(Type<DailyQuestPopupView>& type);

    void Open() override;
    void Close() override;
    /// Claims the chapter, and with it every quest that is still waiting.
    void OnClaimButtonClicked();

private:
    void Bind() override;
    void Unbind() override;
    void Fill();
    void FillChapter();

    std::vector<Ref<QuestElement>> questElements;  ///< Enough for the longest chapter.
    Ref<Text> chapterText;
    Ref<Slider> allQuestsProgressBar;
    Ref<Text> allQuestsProgressText;
    Ref<Image> allQuestRewardImage;
    Ref<Text> allQuestRewardText;
    Ref<Button> allQuestRewardClaimButton;
    Ref<Text> allQuestRewardClaimButtonText;
};

}  // namespace game
