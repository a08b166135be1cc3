/*
 * Adds the leaderboard, its two kinds of cell, the HUD button and the popup's controller and view
 * to the type registry.
 */
#include "game/meta/leaderboard/types.h"

#include "game/meta/leaderboard/fake_leaderboard.h"
#include "game/meta/leaderboard/leaderboard_cells.h"
#include "game/meta/leaderboard/leaderboard_screen.h"

namespace game {

void RegisterLeaderboardTypes(TypeRegistry& types) {
    types.Add<FakeLeaderboard, FakeLBCellView, PlayerCellElement, LeaderboardButtonController,
              LeaderboardPopupController, LeaderboardPopupView>();
}

}  // namespace game
