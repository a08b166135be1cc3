#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ProjectileBehaviour;
struct PetData;

/// A pet's gun. It rests at its parent's origin, about which it recoils.
class PetWeaponBehaviour : public Component {
public:
    static void Describe(Type<PetWeaponBehaviour>& type);

    /// Takes over the pet's stats and fills the magazine.
    void Initialize(const PetData& petData);
    /// The first volley leaves at once, and the others as often at any frame rate. Switching it on while it fires
    /// changes nothing.
    void ToggleFire(bool on);
    /// The bullets of one volley, side by side at the tip and not yet launched. They go with the level.
    std::vector<Ref<ProjectileBehaviour>> SpawnBullets() const;
    void Fire(ProjectileBehaviour& bullet);

private:
    Routine KeepFiring();

    bool useMultipleRows = false;
    int rowsCount = 1;
    bool useRecoil = false;
    float recoilDuration = 0;
    float recoilZDistance = 0;
    bool useReload = false;
    int magazineCapacity = 0;  ///< In volleys.
    float reloadDuration = 0;  ///< Seconds from the last volley of a magazine to the first of the next.
    Ref<ParticleSystem> muzzleFlashParticle;
    Ref<SceneObject> weaponTipPoint;
    Template<ProjectileBehaviour> bulletPrefab;

    int _currentMagazine = 0;
    int _damage = 0;
    float _fireRate = 1;  ///< Volleys a second; under 1 counts as 1, as it does for the guns.
    float _range = 0;
    RoutineHandle _firingRoutine;
};

}  // namespace game
