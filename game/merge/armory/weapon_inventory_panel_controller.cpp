/*
 * Drives the armory's screen: the controller handles mounting, the close button and the HUD's
 * settings button, while the view shows the gun's name and stats. The view and the stage talk
 * through static events. The view announces opening, closing, browsing and equipping, and the
 * stage answers with `ArmoryWeaponIsChanging`, from which the view refills its texts and rows.
 */
#include "game/merge/armory/weapon_inventory_panel_controller.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/services/coroutine_controller.h"
#include "framework/ui/ui_system.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/armory/armory_behaviour.h"
#include "game/merge/armory/weapon_stat_row.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

void WeaponInventoryPanelController::Describe(Type<WeaponInventoryPanelController>& type) {
    type.Base<UiController>().Required("closeButton", &WeaponInventoryPanelController::closeButton);
}

void WeaponInventoryPanelController::Initialize() {
    UiController::Initialize();
    // The qualifier picks the HUD's controller, not the framework base called just above. The
    // settings button stays off until `Dispose` turns it on again.
    game::UiController::Instance()->ToggleSettingsButton(false);
    closeButton->Connect({this, &WeaponInventoryPanelController::OnCloseButtonClicked});
    closeButton->Open();
    AnalController::ReportArmoryMenuOpen();
}

// Undoes `Initialize` in reverse order, with the base class last.
void WeaponInventoryPanelController::Dispose() {
    closeButton->Close();
    closeButton->Disconnect();
    game::UiController::Instance()->ToggleSettingsButton(true);
    UiController::Dispose();
}

void WeaponInventoryPanelController::UnmountPanel() {
    // The handler is attached before `Close`, so it is in place even if closing ends within that
    // call.
    OnClosed({this, [this] { UISystem::Unmount(this); }});
    Close();
}

void WeaponInventoryPanelView::Describe(Type<WeaponInventoryPanelView>& type) {
    using View = WeaponInventoryPanelView;
    type.Base<UiView>()
        .Required("weaponNameText", &View::weaponNameText)
        .Required("previousWeaponButton", &View::previousWeaponButton)
        .Required("nextWeaponButton", &View::nextWeaponButton)
        .Required("equipButton", &View::equipButton)
        .Required("equipButtonText", &View::equipButtonText)
        .Required("reachToEndText", &View::reachToEndText)
        .Required("power", &View::power)
        .Required("fireRate", &View::fireRate)
        .Required("fireRange", &View::fireRange)
        .Action("OnPreviousWeaponButtonClicked", &View::OnPreviousWeaponButtonClicked)
        .Action("OnNextWeaponButtonClicked", &View::OnNextWeaponButtonClicked)
        .Action("OnEquipButtonClicked", &View::OnEquipButtonClicked);
}

void WeaponInventoryPanelView::Open() {
    if (std::exchange(_isActive, true)) return;
    // Must come before the raise: the stage answers the opening by showcasing the equipped gun,
    // and that event fills in the name and the stats. The other way round, the first gun would be
    // missed.
    ArmoryBehaviour::ArmoryWeaponIsChanging.Subscribe(this, &WeaponInventoryPanelView::OnArmoryWeaponChanging);
    WeaponInventoryPanelActiveChanged.Raise(true);
    UiView::Open();
}

void WeaponInventoryPanelView::Close() {
    // Closing can be asked for by `UnmountPanel` and again by the controller's `OnDisable`; the
    // flag lets the stage hear of it once.
    if (!std::exchange(_isActive, false)) return;
    WeaponInventoryPanelActiveChanged.Raise(false);
    ArmoryBehaviour::ArmoryWeaponIsChanging.Unsubscribe(this);
    UiView::Close();
}

void WeaponInventoryPanelView::OnEquipButtonClicked() {
    // The stage saves the choice first; closing then clears the gun away.
    WeaponEquipRequested.Raise();
    Controller().UnmountPanel();
}

void WeaponInventoryPanelView::OnArmoryWeaponChanging(Ref<GunBehaviour> gun) {
    // Browsing is shut off for the length of a slide. The gun shown at opening does not slide but
    // passes through here too, so both browse buttons wake half a second after the panel opens.
    ToggleButtonsInteractable(ArmoryBehaviour::SlideTime);
    if (!gun) return Log::Error("Weapon is null");

    weaponNameText->SetText(EnumName(gun->Type()));
    SetEquipButtonState(*gun);
    power->Show({gun->Damage(), gun->BaseDamage(), gun->BonusDamage(), gun->MaxDamage()});
    fireRate->Show({gun->FireRate(), gun->BaseFireRate(), gun->BonusFireRate(), gun->MaxFireRate()});
    // Only the range passes a weight for its base, so that the change is measured from the scaled
    // base. With a multiplier of 2, a base of 10 and a range of 23, the row shows +3.
    fireRange->Show(
        {gun->Range(), gun->BaseRange(), gun->BonusRange(), gun->MaxFireRange(), GameConfig::GunRangeMultiplier()});
}

// A single answer sets all three, so the label, the button and the hint for locked guns cannot
// disagree.
void WeaponInventoryPanelView::SetEquipButtonState(const GunBehaviour& gun) {
    const bool unlocked = ArmoryBehaviour::IsUnlocked(gun.Type());
    equipButtonText->SetText(unlocked ? "EQUIP" : "LOCKED");
    equipButton->SetInteractable(unlocked);
    reachToEndText->Object().SetActive(!unlocked);
}

void WeaponInventoryPanelView::ToggleButtonsInteractable(float forHowManySeconds) {
    SetBrowsable(false);
    CoroutineController::DoAfterGivenTime(forHowManySeconds, {this, [this] { SetBrowsable(true); }});
}

void WeaponInventoryPanelView::SetBrowsable(bool browsable) {
    previousWeaponButton->SetInteractable(browsable);
    nextWeaponButton->SetInteractable(browsable);
}

}  // namespace game
