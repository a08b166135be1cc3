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
    /// Kills the game between two frames, and prepares a new world on what that left on the disk: nothing that a
    /// teardown would have written survives.
    void Kill();
};

}  // namespace game
