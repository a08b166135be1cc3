#pragma once

#include "game/prelude.h"

// What all firearms share, the player's and the enemies'.

namespace game {

/// Seconds between shots, for a rate in shots per ten seconds. A rate under 1 counts as 1, so that a weapon which
/// gates have worn down neither fires every frame nor stops for good.
float ShotInterval(float fireRate);

/// `damage` rounded up, and never negative.
int ShotDamage(float damage);

/// Kicks `weapon` `factor` back from its local rest position and then as far in front of it, all in `duration`
/// seconds. Does nothing, and returns false, while another tween moves the weapon.
bool Recoil(SceneObject& weapon, Vec3 restPosition, float factor, float duration);

}  // namespace game
