#pragma once

#include <string>

#include "game/prelude.h"
#include "game/runner/gates/gate_type.h"

// What each type of gate says and does. A type that is not declared throws `std::out_of_range`.

namespace game {

std::string GateLabel(GateType type);
/// With at most one decimal, and a plus sign above zero.
std::string GateValueText(float value);
/// Gives the player what a gate of this value holds, and announces it at `position`.
void ApplyGateEffect(GateType type, float value, Vec3 position);

}  // namespace game
