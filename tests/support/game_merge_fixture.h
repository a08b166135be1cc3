#pragma once

#include <vector>

#include "tests/support/game_shell_fixture.h"

namespace game {

/// The real game, with its real levels, on the merge screen. Write the save, then call `LaunchToMerge`.
class MergeTest : public ShellTest {
protected:
    /// One level has been played, and the merge tutorial is done. `SkipLevels` moves further on.
    MergeTest();

    /// Runs on until the loading screen has gone and the HUD has settled.
    void LaunchToMerge();
    /// The same with this saved layout: a level for each slot, -1 for an empty one and 0 for a mystery box.
    void LaunchToMerge(const std::vector<int>& layout);

    // In pixels.
    static Vec2 SlotPoint(int index);
    static Vec2 GunPoint();
    /// Drags the piece of a slot to a point, and waits until all has come to rest.
    void DragPiece(int slot, Vec2 to);

    /// The saved layout without the empty slots at its end.
    static std::vector<int> Layout();
};

}  // namespace game
