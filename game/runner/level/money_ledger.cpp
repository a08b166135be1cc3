/*
 * Turns the sums of a run into separate analytics reports, then zeroes them so that a second
 * report covers only what has moved since.
 */
#include "game/runner/level/money_ledger.h"

#include "game/monetisation/analytics/anal_controller.h"

namespace game {

void MoneyLedger::Report() {
    if (dropped > 0) AnalController::ReportMoneySpent(dropped, "Core", "ReceiveHit");
    if (loot > 0) AnalController::ReportMoneyGain(loot, "Core", "MoneyLoot");
    if (coinShots > 0) AnalController::ReportMoneyGain(coinShots, "Core", "CoinBulletShot");
    if (gates > 0) AnalController::ReportMoneyGain(gates, "Core", "MoneyGates");
    // Gates at -30 are reported as 30 spent.
    if (gates < 0) AnalController::ReportMoneySpent(-gates, "Core", "MoneyGates");
    *this = {};
}

}  // namespace game
