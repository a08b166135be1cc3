#pragma once

#include <string_view>

namespace game {

/// A ticket earns the reward of a rewarded ad without the ad.
class SkipAdTicket {
public:
    /// True while the player holds a ticket or the permanent skip.
    static bool IsAvailable();

    /// False when there is none. Otherwise the caller grants the reward at once: one ticket has been spent and
    /// reported, or none under the permanent skip, and the use is logged.
    static bool TryUse(std::string_view rewardSource);
};

}  // namespace game
