#pragma once

#include <vector>

#include "game/meta/collections/pet_type.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class PetWeaponBehaviour;
struct PetData;

/// A place beside the runner at which a flying pet stays for a while.
struct MiniHelperHoverPointData {
    static void Describe(Type<MiniHelperHoverPointData>& type);

    Vec3 localPosition{0};
    Vec3 localRotationEuler{0};  ///< Of the pet's model.
};

/// A companion that rides with the runner and fires by itself. While it fires, a flying one drifts from hover point to
/// hover point; a tank stays where it was put.
class PetBehaviour : public Component {
public:
    static inline StaticEvent<Ref<PetBehaviour>> MiniHelperSpawned;

    static void Describe(Type<PetBehaviour>& type);

    void Initialize(const PetData& petData);
    void Spawned() { MiniHelperSpawned.Raise(this); }
    void ToggleFire(bool on);
    void Dispose() { ToggleFire(false); }

    game::PetType PetType() const { return _petType; }

private:
    bool IsTank() const { return _petType == game::PetType::Tank1 || _petType == game::PetType::Tank2; }
    void SetAnimation();
    Routine SwitchHoverPoints();

    Ref<Animator> animator;
    Ref<SceneObject> petModel;
    Ref<PetWeaponBehaviour> weapon;
    std::vector<MiniHelperHoverPointData> hoverPointsLocalPos;

    game::PetType _petType = game::PetType::None;
    RoutineHandle _hoverRoutine;
};

}  // namespace game
