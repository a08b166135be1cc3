#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine {
struct ScreenContents;
}

namespace playtest {

/// Where to tap for the best of the ability cards on offer; empty when there are none.
std::optional<engine::Vec2> BestCard(const engine::ScreenContents& screen);

}  // namespace playtest
