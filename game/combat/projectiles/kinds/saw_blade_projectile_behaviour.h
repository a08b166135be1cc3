#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// The blade that a ring of saws throws. It flies flat.
class SawBladeProjectileBehaviour : public ProjectileBehaviour {
private:
    void AddTorque() override {}
};

}  // namespace game
