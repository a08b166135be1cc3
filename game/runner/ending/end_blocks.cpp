/*
 * Gives the end blocks their numbers by position. A row gives one number to all its blocks, from
 * the player's series or from a fixed one, and the chest takes its number from the player's series
 * and opens its lid on breaking. The blocks do the rest through BreakableBehaviour.
 */
#include "game/runner/ending/end_blocks.h"

#include "game/runner/ending/end_block_series.h"
#include "game/shell/state/economy_controller.h"

namespace game {

namespace {

constexpr int FirstRowNumber = 5;
constexpr int FirstPunchMachineNumber = 3;
constexpr EndBlockSeries PunchMachineSeries{.start = 5, .step = 10, .stepGrowth = 4};
constexpr float LidTime = 0.25f;

}  // namespace

void BreakableGroupBehaviour::Describe(Type<BreakableGroupBehaviour>& type) {
    type.Required("endBlocks", &BreakableGroupBehaviour::endBlocks).Required("index", &BreakableGroupBehaviour::index);
}

void BreakableGroupBehaviour::GenerateNumbers() {
    // The first row has a fixed number, whatever the player's progress.
    const int number = index == 0 ? FirstRowNumber : EndBlockSeries::Current().At(index);
    for (const Ref<BreakableBehaviour>& block : endBlocks) block->Initialize(number);
}

void BreakableGroupBehaviour::PunchMachineNumbers() {
    // At index 2 the series has made one step: 5 + 10 = 15. Enabling the row runs GenerateNumbers,
    // so this must be called after that to last.
    const int number = index < 2 ? FirstPunchMachineNumber : PunchMachineSeries.At(index);
    for (const Ref<BreakableBehaviour>& block : endBlocks) {
        // The multiplier of 1 keeps the level's damage boost out of this series, while the prize
        // stays the usual one.
        block->Initialize(number, EconomyController::GetMoneyLootPrice(), 1);
    }
}

void EndingChestBehaviour::Describe(Type<EndingChestBehaviour>& type) {
    type.Base<BreakableBehaviour>()
        .Required("lidOpenAngle", &EndingChestBehaviour::lidOpenAngle)
        .Field("lidCloseAngle", &EndingChestBehaviour::lidCloseAngle)
        .Required("lid", &EndingChestBehaviour::lid)
        .Required("index", &EndingChestBehaviour::index);
}

void EndingChestBehaviour::OnStart() {
    // Replaces the base OnStart, so the chest sets itself up whatever selfInitialized and health
    // say.
    Initialize(EndBlockSeries::Current().At(index));
}

void EndingChestBehaviour::Break() {
    // Called through the base class when the number drops below 1; the base Break must still run
    // to release the money and raise Broken.
    ToggleLid(true);
    BreakableBehaviour::Break();
}

void EndingChestBehaviour::ToggleLid(bool toggle) {
    tween::LocalRotate(lid, toggle ? lidOpenAngle : lidCloseAngle, LidTime);
}

void EndBlocksBehaviour::Describe(Type<EndBlocksBehaviour>& type) {
    type.Required("endBlocksEndPoint", &EndBlocksBehaviour::endBlocksEndPoint)
        .Required("lastEndBlock", &EndBlocksBehaviour::lastEndBlock);
}

}  // namespace game
