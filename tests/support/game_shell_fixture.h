#pragma once

#include "tests/support/game_fixture.h"

namespace game {

/// The main scene with levels that hold nothing but the button "EndLevel": one tutorial, then two ordinary ones.
class ShellTest : public GameTest {
protected:
    /// Starts the game, and leaves it at its first frame.
    void Launch();
    /// The same, running on until the loading screen has gone.
    void LaunchToLevel();
    /// As if that many levels had been played.
    static void SkipLevels(int count);

    /// Taps it as soon as it can be pressed, and waits until a pressable button has clicked.
    void Press(std::string_view name);
    static bool CanPress(std::string_view name);
    static bool Shows(std::string_view text);
};

}  // namespace game
