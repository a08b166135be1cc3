/*
 * Works out what a level pays and keeps it in the save as one debt. `OweForLevel` and `OweMore`
 * add to it, and `Pay` empties it into the player's money.
 */
#include "game/shell/level_end/level_pay.h"

#include "framework/saved/saved.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {
namespace {

constexpr int MostPiecesPaidFor = 100'000;  // Their price is more money than can be held.

/// A level pays for the next few merge pieces, and the first level for one.
int BaseMoney() {
    const int pieces = PlayerData::CompletedLevelCount() >= 2 ? GameConfig::DesiredMergeItemToBuyEachLevel() : 1;
    const int bought = PlayerData::PurchasedMergeItemCount();
    int earned = 0;
    // With 10 pieces bought and 3 to pay for, this sums the prices at counts 10, 11 and 12. A
    // count of zero or less earns nothing.
    for (int piece = 0; piece < std::min(pieces, MostPiecesPaidFor); ++piece) {
        const int price = EconomyController::Instance()->CalculateMergeItemPrice(SaturatingAdd(bought, piece));
        earned = SaturatingAdd(earned, price);
    }
    return earned;
}

void SetOwed(int amount) {
    if (amount > 0) {
        Saved::Write(LevelPay::OwedKey, amount);
    } else if (Saved::Has(LevelPay::OwedKey)) {
        Saved::Delete(LevelPay::OwedKey);
    }
}

}  // namespace

void LevelPay::OweForLevel() {
    OweMore(BaseMoney());
}

int LevelPay::Owed() {
    const int owed = Saved::Read<int>(OwedKey);
    if (owed >= 0) return owed;
    Saved::ReportIgnored(OwedKey, fmt::format("{} is not an amount of money", owed));
    return 0;
}

void LevelPay::OweMore(int amount) {
    // A negative amount counts as zero, so the debt cannot shrink here, and a sum that is too
    // large stops at the limit.
    SetOwed(SaturatingAdd(Owed(), std::max(amount, 0)));
}

void LevelPay::Pay() {
    const int owed = Owed();
    // Cleared before the check for zero, so that a negative entry, which `Owed` reports as 0, is
    // deleted too.
    SetOwed(0);
    if (owed == 0) return;
    PlayerData::AddMoney(owed);
    AnalController::ReportMoneyGain(owed, "Core", "EndOfLevel");
}

}  // namespace game
