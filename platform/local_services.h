#pragma once

#include <string>

namespace platform {

/// Gives the current world the local implementation of every service, with its files in `dataFolder`. Only a game
/// `onDevice` rumbles and opens the browser. `engine::Provide` afterwards swaps one service for another.
///
/// Throws when another game is using the folder, or when the save in it cannot be read.
void ProvideLocalServices(const std::string& dataFolder, bool onDevice);

}  // namespace platform
