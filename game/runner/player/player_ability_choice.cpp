// How the runner stops to pick abilities, and puts them on its guns.

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/ability_roulette_segment_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/runner/player/player_behaviour.h"

namespace game {

void PlayerBehaviour::OnAbilitySelectionActivated(int /*points*/) {
    ToggleShooting(false);
    ToggleMovement(false);
    OnAbilitySelectionClosed();
}

void PlayerBehaviour::OnAbilitySelected(AbilityType type) {
    WeaponAbilityRouletteBehaviour& roulette = *_currentWeapon->AbilityRoulette();
    const bool placed = roulette.AddAbility(type);
    for (const Ref<GunBehaviour>& clone : _cloneWeapons) clone->AbilityRoulette()->AddAbility(type);
    if (placed)
        AbilitySelected.Raise(type, roulette.TryGetAbilitySegment(type)->CurrentAbility->CurrentLevelIndex() + 1);
    AnalController::ReportAbilitySelected(type);
}

void PlayerBehaviour::OnAbilitySelectionClosed() {
    ToggleShooting(true);
    ToggleMovement(true);
}

}  // namespace game
