/*
 * Offers money and a merge part once a day, and counts down to the next claim in between. Refresh
 * works out both rewards, draws them, and either opens the button or starts CountDown, which calls
 * Refresh again when the time is up. A claim pays what the last Refresh stored, saves the time,
 * and refreshes. The saved claim time alone decides whether a claim is open.
 */
#include "game/meta/progress/daily_reward_element.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/monetisation/shop/iap_container.h"
#include "game/monetisation/shop/iap_item_element.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr TimeSpan ClaimInterval = TimeSpan::FromDays(1);
/// A claim is dated back by this much, so that the countdown starts under a whole day.
constexpr TimeSpan Backdating{1};
constexpr float TickTime = 1;

constexpr int PiecesWorth = 6;
constexpr int LeastMoney = 250;
constexpr int MostMoney = 5000;
constexpr int PartLevelBonus = 3;
constexpr int LeastPartLevel = 4;
constexpr int MostPartLevel = 9;

TimeSpan TimeLeft() {
    // A claim made 20 hours ago leaves 4 hours; after more than a day the result is negative,
    // which is what CanClaim tests.
    return ClaimInterval - (Calendar::Now() - PlayerData::DailyLastClaimedTime());
}

/// The price of the next few merge pieces.
int MoneyReward() {
    int sum = 0;
    for (int i = 0; i < PiecesWorth; ++i) {
        // Prices the purchases from the current count n to n + 5. Saturating sums stay at the int
        // limit instead of wrapping, so a huge total still ends at 5000, while a total of 100 is
        // raised to 250.
        const int purchase = SaturatingAdd(PlayerData::PurchasedMergeItemCount(), i);
        sum = SaturatingAdd(sum, EconomyController::Instance()->CalculateMergeItemPrice(purchase));
    }
    return std::clamp(sum, LeastMoney, MostMoney);
}

int PartLevel() {
    const int interval = GameConfig::MergeItemBuyLevelIncreaseIntervalByLevel();
    // An interval of 0 would divide by zero, so it counts as no levels earned. With an interval of
    // 10 and 41 completed levels, 40 / 10 gives 4, and the bonus makes it 7.
    const int earned = interval == 0 ? 0 : (PlayerData::CompletedLevelCount() - 1) / interval;
    const int level = std::min(SaturatingAdd(earned, PartLevelBonus), GameConfig::MergeItemBuyMaxLevel());
    // Clamped last, so the level is at least 4 even where the configured maximum is lower.
    return std::clamp(level, LeastPartLevel, MostPartLevel);
}

}  // namespace

void DailyRewardElement::Describe(Type<DailyRewardElement>& type) {
    type.Required("buttonText", &DailyRewardElement::buttonText)
        .Required("claimButton", &DailyRewardElement::claimButton)
        .Required("rewardIndicator", &DailyRewardElement::rewardIndicator)
        .Required("moneyRewardItem", &DailyRewardElement::moneyRewardItem)
        .Required("partRewardItem", &DailyRewardElement::partRewardItem)
        .Action("OnClaimButtonClicked", &DailyRewardElement::OnClaimButtonClicked);
}

bool DailyRewardElement::CanClaim() {
    // Strictly below zero: at exactly zero the claim is still closed.
    return TimeLeft() < TimeSpan{};
}

void DailyRewardElement::Refresh() {
    _moneyReward = MoneyReward();
    _partLevel = PartLevel();
    const IAPContainer& catalogue = *IAPContainer::Instance();
    // The shop item lends only its icon; the amount shown is the one worked out above.
    if (const IAPItemData* money = catalogue.GetIAPItemData(IAPItemType::SoftCurrency2500)) {
        moneyRewardItem->SetItem(money->Icon, "MONEY", fmt::format("{} $", _moneyReward));
    }
    if (const IAPItemData* part =
            catalogue.GetIAPItemData(IAPItemType(int(IAPItemType::Level1Part) + _partLevel - 1))) {
        partRewardItem->SetItem(part->Icon, "PART", part->Description);
    }

    const bool canClaim = CanClaim();
    claimButton->SetInteractable(canClaim);
    rewardIndicator->SetActive(canClaim);
    // Stopped before a new start, so that repeated refreshes never leave two countdowns writing to
    // the same text.
    _timerCoroutine.Stop();
    if (canClaim) {
        buttonText->SetText("CLAIM");
    } else {
        _timerCoroutine = StartRoutine(CountDown());
    }
}

void DailyRewardElement::OnClaimButtonClicked() {
    // Checks the time again, as the button's state dates from the last Refresh.
    if (!CanClaim()) return Log::Error("Tried to claim rewards before the time.");
    MergePartClaimed.Raise(_partLevel);
    PlayerData::AddMoney(_moneyReward);
    AnalController::ReportMoneyGain(_moneyReward, "Meta", "DailyReward");
    AnalController::ReportDailyRewardClaimed();
    // Must be saved before Refresh, which would otherwise find the claim still open. The countdown
    // then starts at 86400 - 1 seconds, shown as 23:59:59.
    PlayerData::SetDailyLastClaimedTime(Calendar::Now() - Backdating);
    Log::Info("Reward claimed!");
    Refresh();
}

Routine DailyRewardElement::CountDown() {
    // The text is written before the first wait, so the button shows the time at once.
    do {
        // The claim is saved in whole seconds, so a started second counts in full.
        const TimeSpan left{std::ceil(TimeLeft().totalSeconds)};
        buttonText->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await Seconds(TickTime);
    } while (!CanClaim());
    Refresh();
}

}  // namespace game
