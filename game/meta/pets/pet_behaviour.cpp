/*
 * Drives a companion pet: it picks the idle animation by type, passes fire commands on to the
 * weapon, and moves flying pets between hover points while they fire. Initialize has to run before
 * ToggleFire, because both the weapon's stats and the tank check depend on it.
 */
#include "game/meta/pets/pet_behaviour.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/meta/pets/pet_data.h"
#include "game/meta/pets/pet_weapon_behaviour.h"

namespace game {

namespace {

constexpr float HoverMoveTime = 1;
constexpr float HoverInterval = 5;

}  // namespace

void MiniHelperHoverPointData::Describe(Type<MiniHelperHoverPointData>& type) {
    type.Required("localPosition", &MiniHelperHoverPointData::localPosition)
        .Field("localRotationEuler", &MiniHelperHoverPointData::localRotationEuler);
}

void PetBehaviour::Describe(Type<PetBehaviour>& type) {
    type.Required("animator", &PetBehaviour::animator)
        .Required("petModel", &PetBehaviour::petModel)
        .Required("weapon", &PetBehaviour::weapon)
        .Field("hoverPointsLocalPos", &PetBehaviour::hoverPointsLocalPos);
}

void PetBehaviour::Initialize(const PetData& petData) {
    _petType = petData.PetType;
    weapon->Initialize(petData);
    SetAnimation();
}

void PetBehaviour::SetAnimation() {
    // Relies on the order of the enum: Drone1 to Tank2 must stay one unbroken range. None also
    // ends up here if it lies outside that range.
    if (_petType < game::PetType::Drone1 || _petType > game::PetType::Tank2) {
        throw std::out_of_range{fmt::format("No animation for pet type {}", int(_petType))};
    }
    animator->SetTrigger(IsTank() ? "EngineRunning" : "Floating");
}

void PetBehaviour::ToggleFire(bool on) {
    weapon->ToggleFire(on);
    if (IsTank()) return;
    // Each start creates a new routine, so hovering begins again at the first point. The running
    // check keeps repeated calls from starting a second one.
    if (!on) {
        _hoverRoutine.Stop();
    } else if (!_hoverRoutine.IsRunning()) {
        _hoverRoutine = StartRoutine(SwitchHoverPoints());
    }
}

Routine PetBehaviour::SwitchHoverPoints() {
    // With three points the index runs 0, 1, 2, 0. An empty list makes at throw before the
    // remainder by zero is reached.
    for (std::size_t index = 0;; index = (index + 1) % hoverPointsLocalPos.size()) {
        const MiniHelperHoverPointData point = hoverPointsLocalPos.at(index);
        tween::LocalMove(Object(), point.localPosition, HoverMoveTime).Ease(Ease::InOutCubic);
        tween::LocalRotate(petModel, point.localRotationEuler, HoverMoveTime).Ease(Ease::InOutCubic);
        // The move takes 1 of these 5 seconds, so the pet rests for about 4 before it leaves.
        co_await Seconds(HoverInterval);
    }
}

}  // namespace game
