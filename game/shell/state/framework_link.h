#pragma once

#include "framework/services/game_link.h"
#include "game/shell/state/player_data.h"

namespace game {

/// Lets the framework read the player's switches and the level's seed.
class FrameworkLink : public Component {
    void OnCreate() override {
        GameLink::Current() = {.sfxEnabled = &PlayerData::SfxEnabled,
                               .vibrationEnabled = &PlayerData::VibrationEnabled,
                               .levelSeed = &PlayerData::CompletedLevelCount};
    }
};

}  // namespace game
