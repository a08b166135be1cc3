#pragma once

#include <optional>

#include "engine/core/calendar.h"
#include "game/meta/rewards/reward.h"

namespace game {

/// The login calendar: one reward for each claim, at least 24 hours after the last. Missed days are not lost.
struct LoginCalendar;

class LoginBonusController {
public:
    /// The rewards of each day, read on first use.
    static Asset<LoginCalendar> Tables();
    /// From now on the popup opens with each level at which a claim is due.
    static void Initialize();
    static void Dispose();
    static void OpenPopup();

    /// The number of claims so far.
    static int LastClaimedDay();
    static DateTime GetNextRewardTime();
    static bool CanClaimReward();
    static void ClaimReward();

    /// Days count from 1, and go on after the table with money.
    static Reward GetReward(int day);
    /// The extra that a few days bring. Logs an error for any other day.
    static std::optional<Reward> GetCalendarReward(int day);

private:
    static void OnLevelInitialized();
};

}  // namespace game
