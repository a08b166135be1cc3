// How the runner stops to pick abilities, and puts them on its guns.

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/cards/ability_selection_view_controller.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/ability_roulette_segment_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

void PlayerBehaviour::OnAbilitySelectionActivated(int points) {
    ToggleShooting(false);
    ToggleMovement(false);
    // The front entry belongs to the open popup and stays until that closes. If 2 points arrive
    // while a choice of 3 is open, the list holds 3 and 2, and no second popup opens.
    _waitingSelections.push_back(points);
    if (_waitingSelections.size() == 1) OpenAbilitySelection();
}

void PlayerBehaviour::OpenAbilitySelection() {
    const auto fill = [this](AbilitySelectionViewController& popup) {
        AbilitySelectionViewModel& model = popup.Model();
        for (const AbilityType type : PlayerData::UnlockedAbilities()) {
            model.AbilityDataList.push_back(AssetController::Instance()->GetWeaponAbilityData(type));
        }
        model.OnAbilitySelected = {this, &PlayerBehaviour::OnAbilitySelected};
        model.OnAbilitySelectionClosed = {this, &PlayerBehaviour::OnAbilitySelectionClosed};
        // Each popup gets the points of its own grant, not the sum of those waiting.
        model.AbilityPointCount = _waitingSelections.front();
        model.CurrentWeapon = _currentWeapon;
        model.ShowAbilityLevelStars = !_isPlayingTutorial;
        if (_isPlayingTutorial && _currentWeapon) {
            model.FirstPickSegment = _currentWeapon->AbilityRoulette()->TryGetAbilitySegment(AbilityType::Default);
        }
    };
    UiController::OpenAbilitySelectionView({this, fill});
}

void PlayerBehaviour::OnAbilitySelected(AbilityType type) {
    // Needs a current weapon, as there is no check for an empty one here.
    WeaponAbilityRouletteBehaviour& roulette = *_currentWeapon->AbilityRoulette();
    const bool placed = roulette.AddAbility(type);
    // The clones get the same pick, whether or not the main roulette placed it.
    for (const Ref<GunBehaviour>& clone : _cloneWeapons) clone->AbilityRoulette()->AddAbility(type);
    // The level is read after AddAbility so that it includes this pick. The index counts from 0,
    // so index 0 is raised as level 1.
    if (placed)
        AbilitySelected.Raise(type, roulette.TryGetAbilitySegment(type)->CurrentAbility->CurrentLevelIndex() + 1);
    AnalController::ReportAbilitySelected(type);
}

void PlayerBehaviour::OnAbilitySelectionClosed() {
    // Removes the choice just closed. The runner moves and shoots again only when no other is
    // waiting.
    _waitingSelections.erase(_waitingSelections.begin());
    if (!_waitingSelections.empty()) return OpenAbilitySelection();
    ToggleShooting(true);
    ToggleMovement(true);
}

}  // namespace game
