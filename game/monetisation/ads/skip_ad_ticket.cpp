/*
 * Checks for and spends the tickets that stand in for watching a rewarded ad.
 */
#include "game/monetisation/ads/skip_ad_ticket.h"

#include "game/monetisation/analytics/anal_controller.h"
#include "game/prelude.h"
#include "game/shell/state/player_data.h"

namespace game {

bool SkipAdTicket::IsAvailable() {
    return PlayerData::PermanentSkipAdEnabled() || PlayerData::SkipAdsCount() > 0;
}

bool SkipAdTicket::TryUse(std::string_view rewardSource) {
    if (!IsAvailable()) return false;
    // The permanent skip leaves the count alone. Without it, the check above guarantees at least
    // one ticket, so the count can't drop below 0.
    if (!PlayerData::PermanentSkipAdEnabled()) {
        PlayerData::SetSkipAdsCount(PlayerData::SkipAdsCount() - 1);
        AnalController::ReportSkipAdSpent(1, "Core", rewardSource);
    }
    Log::Info("Player got the reward with skipAd. Source: {}", rewardSource);
    return true;
}

}  // namespace game
