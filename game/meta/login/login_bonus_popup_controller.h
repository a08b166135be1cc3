#pragma once

#include <map>

#include "engine/ui/ui.h"
#include "game/shell/popups/shrinking_popup.h"

namespace game {

class LoginBonusPopupView;
class LoginRewardElement;

class LoginBonusPopupController : public UnmountingController<LoginBonusPopupView> {};

/// A week of day tiles, the month's bar with its extras, and the time until the next claim.
class LoginBonusPopupView : public ShrinkingPopupView {
public:
    /// After each claim.
    static inline StaticEvent<> RewardButtonClicked;

    static void Describe(Type<LoginBonusPopupView>& type);

    /// The reward is given when the tile has opened, or when the popup closes if that comes first.
    void OnClaimButtonClicked();
    /// Ignored during the tutorial of the first claim.
    void OnCloseButtonClicked() override;
    void OnTapToContinueClicked();

private:
    void Bind() override;
    void Unbind() override;
    void InitializeRewardElements();
    void StartTutorial();
    void OnFirstClaim();
    Routine Countdown();
    Routine UnlockAndClaim();
    void SettleClaim();

    std::vector<Ref<LoginRewardElement>> rewardElements;
    std::map<int, Ref<Image>> calendarRewardImages;  ///< By day.
    Ref<Text> timerText;
    Ref<Text> currentDayText;
    Ref<Slider> calendarDaySlider;  ///< In days.
    Ref<Button> claimButton;
    Ref<SceneObject> firstRewardTutorial;
    Ref<SceneObject> streakTutorial;

    Ref<LoginRewardElement> _target;
    RoutineHandle _countdown;
    bool _tutorialInProgress = false;
    bool _claimPressed = false;  ///< And not paid yet.
};

}  // namespace game
