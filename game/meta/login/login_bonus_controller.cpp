/*
 * Decides when a login reward is due and pays it. The progress is two saved values, the date of
 * the last claim and the number of claims, and the day to pay is that number plus one; time away
 * therefore delays rewards but skips none. A level start opens the popup if a claim is due, and
 * ClaimReward then moves the progress on and gives the rewards.
 */
#include "game/meta/login/login_bonus_controller.h"

#include "framework/saved/saved.h"
#include "game/meta/rewards/reward_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

struct LoginCalendar {
    static void Describe(Type<LoginCalendar>& type) {
        type.Required("monthlyRewards", &LoginCalendar::monthlyRewards)
            .Required("calendarRewards", &LoginCalendar::calendarRewards);
    }

    // Keyed by day from 1 without gaps, since GetReward takes the size of the map for its last
    // day.
    std::map<int, Reward> monthlyRewards;
    // Keyed by the same day count, but only some days need an entry.
    std::map<int, Reward> calendarRewards;
};

namespace {

constexpr const char* LastClaimDateKey = "LastClaimDate";
constexpr const char* LastClaimedDayKey = "LastClaimedDay";

constexpr TimeSpan ClaimInterval = TimeSpan::FromHours(24);
constexpr double MoneyPerLateDay = 1000;

/// The earliest date there is before the first claim.
DateTime LastClaimDate() {
    return Saved::Read<DateTime>(LastClaimDateKey);
}

// Kept from Initialize so that Dispose can end the same subscription.
PerWorld<Subscription> levelSubscription;

}  // namespace

Asset<LoginCalendar> LoginBonusController::Tables() {
    return LoadAsset<LoginCalendar>("tables/login_bonus");
}

void LoginBonusController::Initialize() {
    *levelSubscription = SceneController::LevelInitialized.Subscribe(&OnLevelInitialized);
}

void LoginBonusController::Dispose() {
    SceneController::LevelInitialized.Unsubscribe(*levelSubscription);
}

void LoginBonusController::OnLevelInitialized() {
    if (PlayerData::CompletedLevelCount() < GameConfig::LoginBonusPopupActivationLevel()) return;
    if (CanClaimReward()) OpenPopup();
}

void LoginBonusController::OpenPopup() {
    UiController::OpenLoginBonusPopup();
}

int LoginBonusController::LastClaimedDay() {
    return Saved::ReadCount(LastClaimedDayKey);
}

DateTime LoginBonusController::GetNextRewardTime() {
    return LastClaimDate() + ClaimInterval;
}

bool LoginBonusController::CanClaimReward() {
    // The first claim needs no wait. After a claim at 10:00, the next is due once 10:00 of the
    // following day has passed.
    return LastClaimDate() == DateTime{} || Calendar::Now() > GetNextRewardTime();
}

void LoginBonusController::ClaimReward() {
    if (Calendar::Now() < GetNextRewardTime()) return Log::Error("Cannot claim since 1 day did not pass.");
    const int day = LastClaimedDay() + 1;
    // Date and count are written before the rewards go out, so whatever GiveReward sets off
    // already finds this day claimed.
    Saved::Write(LastClaimDateKey, Calendar::Now());
    Saved::Write(LastClaimedDayKey, day);
    RewardController::GiveReward(GetReward(day));
    if (const auto extra = GetCalendarReward(day)) RewardController::GiveReward(*extra);
}

Reward LoginBonusController::GetReward(int day) {
    const Asset<LoginCalendar> tables = Tables();
    // Past the table the money grows with the day: after a table of 30 days, day 31 pays 31 * 1000
    // = 31000.
    if (day > int(tables->monthlyRewards.size())) {
        Log::Info("Login bonus month overflow");
        return {RewardType::Money, TruncateToInt(day * MoneyPerLateDay)};
    }
    if (tables->monthlyRewards.contains(day)) return tables->monthlyRewards.at(day);
    // Reached for a day within the table's size that has no entry, such as 0. The caller still
    // gets a valid reward, worth nothing.
    Log::Error("Could not find reward");
    return {RewardType::Money, 0};
}

std::optional<Reward> LoginBonusController::GetCalendarReward(int day) {
    const Asset<LoginCalendar> tables = Tables();
    if (tables->calendarRewards.contains(day)) return tables->calendarRewards.at(day);
    Log::Info("Could not find calendar reward");
    return std::nullopt;
}

}  // namespace game
