/*
 * Shows a week of login rewards, the time to the next claim and a tutorial for the first one. Bind
 * fills the view from LoginBonusController and starts the countdown, which binds the view anew
 * when it runs out. A press on the claim button only marks the claim and plays the unlocking;
 * SettleClaim pays afterwards, or earlier if the view is unbound in the meantime.
 */
#include "game/meta/login/login_bonus_popup_controller.h"

#include "engine/ui/ui_tweens.h"
#include "framework/saved/saved.h"
#include "game/meta/login/login_bonus_controller.h"
#include "game/meta/login/login_reward_element.h"
#include "game/shell/state/asset_controller.h"

namespace game {

namespace {

constexpr const char* TutorialShownKey = "IsTutorialShown";
constexpr int DaysInWeek = 7;
constexpr float SliderTime = 0.5f;
constexpr float Tick = 1;

}  // namespace

void LoginBonusPopupView::Describe(Type<LoginBonusPopupView>& type) {
    using View = LoginBonusPopupView;
    type.Base<ShrinkingPopupView>()
        .Required("rewardElements", &View::rewardElements)
        .Required("calendarRewardImages", &View::calendarRewardImages)
        .Required("timerText", &View::timerText)
        .Required("currentDayText", &View::currentDayText)
        .Required("calendarDaySlider", &View::calendarDaySlider)
        .Required("claimButton", &View::claimButton)
        .Required("firstRewardTutorial", &View::firstRewardTutorial)
        .Required("streakTutorial", &View::streakTutorial)
        .Action("OnClaimButtonClicked", &View::OnClaimButtonClicked)
        .Action("OnTapToContinueClicked", &View::OnTapToContinueClicked);
}

void LoginBonusPopupView::Bind() {
    ShrinkingPopupView::Bind();
    _countdown = StartRoutine(Countdown());

    const int claimedDays = LoginBonusController::LastClaimedDay();
    // The day shown is the one to claim next, while the slider stands at the days already claimed.
    currentDayText->SetText(std::to_string(claimedDays + 1));
    calendarDaySlider->SetValue(float(claimedDays));
    for (const auto& [day, image] : calendarRewardImages) {
        // Days still to come are not looked up, so their images keep the sprite they have.
        const auto extra = day <= claimedDays ? LoginBonusController::GetCalendarReward(day) : std::nullopt;
        if (extra) image->SetSprite(AssetController::Instance()->GetRewardIcon(extra->rewardType));
    }
    InitializeRewardElements();
    // The tutorial holds the player until a claim, so there must be one to make.
    if (!Saved::Read(TutorialShownKey, false) && LoginBonusController::CanClaimReward()) StartTutorial();
}

void LoginBonusPopupView::Unbind() {
    ShrinkingPopupView::Unbind();
    // Pays a claim whose unlocking was cut short. It has to come before the line below, as it
    // raises RewardButtonClicked and the tutorial must still hear that.
    SettleClaim();
    RewardButtonClicked.Unsubscribe(this);
    _countdown.Stop();
}

void LoginBonusPopupView::InitializeRewardElements() {
    using enum LoginRewardElement::Look;
    const int claimedDays = LoginBonusController::LastClaimedDay();
    // The place of the next claim in its week. After 9 claims it is 9 % 7 = 2, and the first
    // element shows day 9 - 2 + 1 = 8; days 8 and 9 are claimed, 10 is the candidate and the rest
    // are locked.
    const int next = claimedDays % DaysInWeek;
    for (int i = 0; i < int(rewardElements.size()); ++i) {
        const int day = claimedDays - next + 1 + i;
        const auto look = i < next ? Claimed : (i == next ? Candidate : Locked);
        rewardElements[i]->Initialize(LoginBonusController::GetReward(day), day, look);
    }
    // UnlockAndClaim plays on this element. There must be one for each day of the week, since at()
    // throws for an index beyond the list.
    _target = rewardElements.at(next);
    claimButton->SetInteractable(claimedDays == 0 || LoginBonusController::CanClaimReward());
}

Routine LoginBonusPopupView::Countdown() {
    if (LoginBonusController::CanClaimReward()) {
        Log::Info("Login bonus timer reached zero");
        timerText->SetText("NOW!");
        co_return;
    }
    // The clock is read once. After that, each wait of a second takes a second off.
    TimeSpan remaining = LoginBonusController::GetNextRewardTime() - Calendar::Now();
    do {
        // Both parts are cut down to whole numbers: 5430 seconds left read as "1h 30m".
        timerText->SetText(fmt::format("{}h {}m", int(remaining.TotalHours()), remaining.Minutes()));
        remaining.totalSeconds -= Tick;
        co_await Seconds(Tick);
    } while (remaining.totalSeconds > 0);
    Unbind();
    Bind();
}

void LoginBonusPopupView::OnClaimButtonClicked() {
    // Further presses are dropped until SettleClaim clears the flag, so the unlocking plays once
    // for a claim.
    if (std::exchange(_claimPressed, true)) return;
    // The claim is not saved yet, hence the + 1 to reach the count it will lead to.
    tween::SliderValue(calendarDaySlider, float(LoginBonusController::LastClaimedDay() + 1), SliderTime);
    StartRoutine(UnlockAndClaim());
}

Routine LoginBonusPopupView::UnlockAndClaim() {
    co_await _target->Unlock();
    // Does nothing if Unbind has settled the claim during the wait.
    SettleClaim();
    _countdown.Stop();
    // The earlier countdown ended at "NOW!". A new one shows the wait that the claim has just
    // begun.
    _countdown = StartRoutine(Countdown());
}

void LoginBonusPopupView::SettleClaim() {
    // Clearing the flag while testing it makes one press pay once, whether UnlockAndClaim or
    // Unbind gets here first.
    if (!std::exchange(_claimPressed, false)) return;
    LoginBonusController::ClaimReward();
    claimButton->SetInteractable(false);
    // Raised after the claim, so listeners already see the new day count.
    RewardButtonClicked.Raise();
}

void LoginBonusPopupView::StartTutorial() {
    firstRewardTutorial->SetActive(true);
    _tutorialInProgress = true;
    // Heard once only, so later claims do not bring the streak hint back.
    RewardButtonClicked.Once(this, &LoginBonusPopupView::OnFirstClaim);
}

void LoginBonusPopupView::OnFirstClaim() {
    // Saved at the first claim and not when the tutorial starts, so one that ends without a claim
    // is shown again.
    Saved::Write(TutorialShownKey, true);
    firstRewardTutorial->SetActive(false);
    streakTutorial->SetActive(true);
}

void LoginBonusPopupView::OnTapToContinueClicked() {
    streakTutorial->SetActive(false);
    // From here on the close button works again; OnCloseButtonClicked ignores it while the
    // tutorial runs.
    _tutorialInProgress = false;
}

void LoginBonusPopupView::OnCloseButtonClicked() {
    if (!_tutorialInProgress) ShrinkingPopupView::OnCloseButtonClicked();
}

}  // namespace game
