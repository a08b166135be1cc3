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
    /// Starts the run, takes the first pick, and runs on for a second.
    void SetOff();
    /// Puts the runner on the end prize's platform, and waits until the prize can be claimed.
    void ReachThePrize();
    /// Runs, without a shot, between two blocks of the row that lies that share of the way from the first to the last.
    void HitBlocksAt(float share);

    static PlayerBehaviour& Player();
    /// Steps a little, to see whether the runner moves and fires.
    bool IsRunning();
};

}  // namespace game
