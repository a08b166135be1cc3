#pragma once

#include <string>
#include <vector>

namespace game {

/// Empties the analytics file in `dataFolder` and gives each of its events in short, without the time:
/// "product resource Sink Money 30.0 Core MoneyGates", "events level_start level=0".
std::vector<std::string> TakeAnalytics(const std::string& dataFolder);

}  // namespace game
