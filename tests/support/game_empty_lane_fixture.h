#pragma once

#include "tests/support/game_shell_fixture.h"

namespace game {

class PlayerBehaviour;

/// The main scene with real runner levels whose lanes are long and bare.
class EmptyLaneTest : public ShellTest {
protected:
    /// Leaves the game before the run that follows that many completed levels.
    void LaunchAfter(int completedLevels);
    /// Swipes or presses start, and waits until the runner sets off or is asked for its first pick.
    void StartRun();

    static PlayerBehaviour& Player();
    /// Steps a little, to see whether the runner moves and fires.
    bool IsRunning();
};

}  // namespace game
