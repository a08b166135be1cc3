#pragma once

namespace game {

/// The money that a run has moved and analytics has not yet heard of.
struct MoneyLedger {
    /// Reports each sum that is not 0, and starts again from nothing.
    void Report();

    int dropped = 0;
    int loot = 0;
    int coinShots = 0;
    int gates = 0;  ///< Negative when they took more than they gave.
};

}  // namespace game
