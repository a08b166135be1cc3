/*
 * Declares the function that registers the leaderboard's component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterLeaderboardTypes(TypeRegistry& types);

}  // namespace game
