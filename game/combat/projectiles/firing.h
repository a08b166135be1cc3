#pragma once

#include <limits>
#include <string>
#include <vector>

#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

// What all weapons share: the player's guns, those of the enemies and those of the pets.

namespace engine {
class ParticleSystem;
}

namespace game {

class ProjectileBehaviour;

/// As the maximum of a stat.
constexpr float NoCap = -1;
/// As the size of a magazine.
constexpr int UnlimitedAmmo = -1;

/// The rounds in a full magazine.
constexpr int FullAmmo(int maxAmmoCount) {
    return maxAmmoCount == UnlimitedAmmo ? std::numeric_limits<int>::max() : maxAmmoCount;
}

/// A gun's model as a level: "Lv. 3".
std::string WeaponLevelText(WeaponTypes type);
/// The muzzle at `index`, which then moves on to the next, round and round.
const SceneObject& TakeTurn(const std::vector<Ref<SceneObject>>& muzzles, std::size_t& index);

/// Guns and enemies count their shots in ten seconds, pets their volleys in one.
constexpr float GunRatePeriod = 10;
constexpr float PetRatePeriod = 1;

/// Seconds between two shots at `fireRate` shots in `period` seconds. A rate under 1 counts as 1.
float FiringInterval(float fireRate, float period = GunRatePeriod);

/// Spaces a series of shots. Each comes with the first frame after it is due, and the wait for the next is shorter by
/// as much, so that a weapon fires equally often at any frame rate.
class Cadence {
public:
    /// Until the next shot at `fireRate` shots in ten seconds is due.
    engine::Wait NextShot(float fireRate) { return After(FiringInterval(fireRate)); }
    /// Until `interval` seconds after the last shot was due.
    engine::Wait After(float interval);

private:
    double _due = Time::Now();
};

/// A new shot that goes with the level.
Ref<ProjectileBehaviour> SpawnShot(const Template<ProjectileBehaviour>& prefab, Vec3 position, Quat rotation);
/// `direction` with up to `maxSpread` added at random to its x and to its y.
Vec3 Scatter(Vec3 direction, float maxSpread);
/// Lets a shot grow from a quarter to its full size as it leaves the muzzle.
void GrowIn(ProjectileBehaviour& shot);
/// Lets a shot swell to 1.75 times its size.
void Swell(ProjectileBehaviour& shot);

/// Kicks `weapon` back by `distance` from the local position `rest`, and then as far ahead of it, in `duration` seconds
/// altogether. Does nothing, and gives false, while the weapon is being tweened.
bool Recoil(SceneObject& weapon, Vec3 rest, float distance, float duration);

/// Plays a new copy of an effect, which goes when it has died out or with the level. An empty template is ignored.
void PlayEffect(const Template<ParticleSystem>& effect, Vec3 position);

}  // namespace game
