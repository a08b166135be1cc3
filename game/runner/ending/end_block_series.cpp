/*
 * Works out how hard the end blocks are from the player's progress. Current picks the start, step
 * and growth from GameConfig, and At turns them into the number for one position.
 */
#include "game/runner/ending/end_block_series.h"

#include "game/runner/level/end_prize.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

EndBlockSeries EndBlockSeries::Current() {
    const int unlocked = int(PlayerData::UnlockedAbilities().size());
    // Abilities the player begins with do not count as progress.
    const int won = unlocked - int(GameConfig::InitialAbilitiesList().size());
    if (won == 0) {
        return {double(GameConfig::EndBlockTutorialInitialNumber()),
                double(GameConfig::EndBlockTutorialInitialIncrease()),
                double(GameConfig::EndBlockTutorialIntervalIncrease())};
    }

    const bool guardsLastAbility = AbilitiesLeftToWin().size() == 1 && !GameConfig::ShouldAbleToUnlockLastAbility();
    // Only while a single ability is left and may not be unlocked does the factor apply: 6 won
    // with a factor of 1.5 gives 9.
    const double difficulty = double(won) * (guardsLastAbility ? GameConfig::EndBlockLastDifficultyFactor() : 1);
    return {
        GameConfig::EndBlockInitialNumberBaseValue() + difficulty * GameConfig::EndBlockInitialNumberMultiplierValue(),
        GameConfig::EndBlockInitialIncreaseBaseValue() +
            difficulty * GameConfig::EndBlockInitialIncreaseMultiplierValue(),
        GameConfig::EndBlockIntervalIncreaseBaseValue() +
            difficulty * GameConfig::EndBlockIntervalIncreaseMultiplierValue()};
}

int EndBlockSeries::At(int index) const {
    const double steps = std::max(index - 1, 0);
    // Sums the growing steps without a loop. With start 5, step 10 and growth 4, index 4 means 3
    // steps: 5 + 30 + 12 = 47, reached by adding 10, 14 and 18.
    return RoundToInt(start + steps * step + stepGrowth * steps * (steps - 1) / 2);
}

}  // namespace game
