/*
 * Carries the end panel from the earned amount to the payout. `Bind` resets the presentation for
 * the model, then `Open` fades it in, reveals its contents one after another and sets the needle
 * swinging. A claim adds its gain to the debt that `LevelPay` keeps and closes the panel after a
 * delay; a `Close` without a claim settles for the base money. `Close` sends off the coins, whose
 * callbacks pay the debt and then run the model's `OnGameOverFinished`.
 */
#include "game/shell/level_end/game_over_panel_controller.h"

#include <limits>

#include "engine/ui/ui.h"
#include "framework/helpers/kilo_formatter.h"
#include "framework/services/coroutine_controller.h"
#include "game/shell/coins/moving_coins_element.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/level_end/level_pay.h"
#include "game/shell/level_end/multiplier_money_element.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/small_content_element.h"

namespace game {

namespace {

constexpr float FadeDelay = 0.1f;
constexpr float FadeTime = 0.25f;
constexpr float ChoicesFadeTime = 0.2f;
constexpr float NoThanksDelay = 1;
constexpr float PayoutDelay = 1;
constexpr float FinishDelay = 0.5f;
constexpr int LevelsPerBonus = 5;

}  // namespace

// Pays the debt kept in the save, not the model's amount, so a repeated call finds nothing owed
// and adds nothing.
void GameOverPanelController::OnMoneyCollected() {
    LevelPay::Pay();
}

void GameOverPanelView::Describe(Type<GameOverPanelView>& type) {
    using View = GameOverPanelView;
    type.Base<UiView>()
        .Required("canvasGroup", &View::canvasGroup)
        .Required("successParent", &View::_successParent)
        .Field("successContents", &View::successContents)
        .Required("failedParent", &View::_failedParent)
        .Field("failContents", &View::failContents)
        .Required("multiplierMoney", &View::multiplierMoney)
        .Required("noThanksButton", &View::noThanksButton)
        .Field("choices", &View::choices)
        .Required("movingCoinsElement", &View::movingCoinsElement)
        .Required("rewardAmountText", &View::_rewardAmountText);
}

void GameOverPanelView::Bind() {
    const GameOverPanelModel& model = Model();
    const int completed = PlayerData::CompletedLevelCount();
    _open = true;
    _isFree = completed == 1;
    _isClaimed = false;

    canvasGroup->alpha = 0;
    // An earlier `Close` leaves these faded out or still fading. The tween is killed first, or it
    // would overwrite the restored alpha.
    for (const auto& choice : choices) {
        tween::Kill(choice);
        choice->alpha = 1;
    }
    for (const auto& content : Contents()) content->Initialize();
    ShowContent(true);
    _successParent->SetActive(model.IsSuccess);
    _failedParent->SetActive(!model.IsSuccess);
    noThanksButton->Object().SetActive(false);
    _rewardAmountText->SetText(KiloFormatter::FormatToKilo(model.EarnedMoney));
    UiController::Instance()->BringIndicatorsToFront();

    // Completed counts such as 5 and 10 bring the bonus. Zero is ruled out by itself, because 0 %
    // 5 is 0 too.
    const bool hasBonus = model.IsUnlockedTheEndReward || (completed > 0 && completed % LevelsPerBonus == 0);
    multiplierMoney->Initialize(model.EarnedMoney, hasBonus, _isFree);
    multiplierMoney->ClaimStarted.Once(this, &GameOverPanelView::LockButtons);
    multiplierMoney->ClaimButtonClicked.Once(this, &GameOverPanelView::OnClaimed);
    movingCoinsElement->Initialize();
}

void GameOverPanelView::Open() {
    if (Opened()) return;
    UiView::Open();
    tween::Fade(canvasGroup, 1, FadeTime).Ease(Ease::OutSine).Delay(FadeDelay).OnComplete(this, [this] {
        RevealContent(0);
    });
    multiplierMoney->StartPinMovement();
    if (_isFree) return;
    // The lock is read when the delay ends: a claim begun within that second has already locked
    // the group, and the way out then stays hidden.
    const auto offerWayOut = [this] { noThanksButton->Object().SetActive(canvasGroup->interactable); };
    CoroutineController::DoAfterGivenTime(NoThanksDelay, {this, offerWayOut});
}

void GameOverPanelView::Close() {
    // A second call, such as the delayed one from `OnClaimed` after the panel has closed, ends
    // here, so the coins fly once.
    if (!std::exchange(_open, false)) return;
    if (!_isClaimed) multiplierMoney->Decline();
    movingCoinsElement->Play({&Controller(), &GameOverPanelController::OnMoneyCollected},
                             {this, &GameOverPanelView::OnLastCoinLanded});
    multiplierMoney->Dispose();
    LockButtons();
    tween::Kill(canvasGroup);
    for (const auto& choice : choices) tween::Fade(choice, 0, ChoicesFadeTime);
}

void GameOverPanelView::SetEarnedMoney(double money) {
    // Clamped while still a double, since converting a value beyond the int range is undefined:
    // 1,000,000,000 times 7 becomes 2,147,483,647.
    Model().EarnedMoney = int(std::min<double>(money, std::numeric_limits<int>::max()));
}

const std::vector<Ref<SmallContentElement>>& GameOverPanelView::Contents() const {
    return Model().IsSuccess ? successContents : failContents;
}

void GameOverPanelView::RevealContent(std::size_t index) {
    // Each element opens the next when it has opened. The chain ends after the last one, at once
    // for an empty list, or when the panel closes.
    if (!_open || index >= Contents().size()) return;
    Contents()[index]->OnOpened({this, [this, index] { RevealContent(index + 1); }});
    Contents()[index]->Open();
}

void GameOverPanelView::OnClaimed(double money) {
    _isClaimed = true;
    // Read before the model is overwritten, because the base is owed already and only the gain is
    // added. A base of 100 claimed at x5 adds 400; a failed ad reports 100 again and adds 0.
    const int base = Model().EarnedMoney;
    SetEarnedMoney(money);
    // In the frame in which the ticket or the ad has paid for it.
    LevelPay::OweMore(Model().EarnedMoney - base);
    CoroutineController::DoAfterGivenTime(PayoutDelay, {this, &GameOverPanelView::Close});
}

void GameOverPanelView::LockButtons() {
    canvasGroup->interactable = false;
}

void GameOverPanelView::OnLastCoinLanded() {
    const auto finish = [this] {
        Controller().OnMoneyAnimationEnded();
        Controller().OnPanelClosing();
    };
    CoroutineController::DoAfterGivenTime(FinishDelay, {this, finish});
}

}  // namespace game
