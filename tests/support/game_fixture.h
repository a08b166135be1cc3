#pragma once

#include "game/game.h"
#include "tests/support/fixture.h"

namespace game {

/// A world that is prepared for the game, with a save of its own. `StartGame()` loads the main scene.
class GameTest : public WorldTest {
protected:
    GameTest();

    /// Quits and prepares a new world on the same save.
    void Restart();
};

}  // namespace game
