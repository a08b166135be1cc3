/*
 * Shows a button that opens the ability card collection, and keeps it out of the way while the
 * weapon inventory panel is active. The panel's event drives `Open` and `Close` from `Initialize`
 * until `Dispose`.
 */
#include "game/combat/cards/cards_button_controller.h"

#include "game/combat/cards/ability_card_collection_popup_view_controller.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

void CardsButtonController::Describe(Type<CardsButtonController>& type) {
    type.Base<UiController>()
        .Required("container", &CardsButtonController::container)
        .Required("button", &CardsButtonController::button);
}

void CardsButtonController::Initialize() {
    button->Connect([] { AbilityCardCollectionPopupViewController::Show(); });
    // Removed first, so that initializing again still leaves a single subscription.
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Unsubscribe(this);
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Subscribe(
        this, &CardsButtonController::OnWeaponInventoryPanelActiveChanged);
}

void CardsButtonController::Open() {
    // The button stays away until something beyond the initial abilities is unlocked: with three
    // initial ones, it takes a fourth. The check runs at each opening, so a new unlock counts from
    // the next one on.
    if (PlayerData::UnlockedAbilities().size() <= GameConfig::InitialAbilitiesList().size()) return;
    container->SetActive(true);
    button->Open();
}

void CardsButtonController::Close() {
    container->SetActive(false);
    button->Close();
}

void CardsButtonController::Dispose() {
    button->Disconnect();
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Unsubscribe(this);
}

void CardsButtonController::OnWeaponInventoryPanelActiveChanged(bool isActive) {
    if (isActive) return Close();
    Open();
}

}  // namespace game
