#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// Makes the current world ready for the game: every component type is registered, and the platform's services keep
/// their files in `dataFolder`. Only a game `onDevice` rumbles and opens the browser.
void PrepareWorld(const std::string& dataFolder, bool onDevice = false);

/// Loads the main scene into a prepared world, which starts the game.
void StartGame();

/// Loads every template that the started game can come to use, and what they use, so that broken content is refused
/// at start with its file and line instead of being met in play. Throws `ContentError`.
void CheckContent();

}  // namespace game
