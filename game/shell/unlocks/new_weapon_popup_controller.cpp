/*
 * Presents a newly won gun: its name, its base stats beside those of the gun type before it, and a
 * filmed preview. The controller first checks that the gun has a prefab; the view's Bind then
 * calls SetData, which starts the filming and raises the static event, and fills the texts.
 * Closing runs the callback first, and stops the filming and unmounts only after the popup has
 * closed.
 */
#include "game/shell/unlocks/new_weapon_popup_controller.h"

#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "framework/ui/ui_system.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/unlocks/recording_area.h"
#include "game/shell/unlocks/stat_comparison.h"

namespace game {

namespace {

// Carries a gun's absolute base values in the bonus struct, so that StatComparison can show guns
// and parts alike. A type without a prefab gets default bonuses.
GunPartStatsBonuses BaseStats(WeaponTypes weapon) {
    const Template<GunBehaviour> gun = AssetController::Instance()->GetWeaponPrefab(weapon);
    if (!gun) return {};
    return {.rangeBonus = gun->BaseRange(), .fireRateBonus = gun->BaseFireRate(), .damageBonus = gun->BaseDamage()};
}

}  // namespace

void WeaponShowcaseData::Describe(Type<WeaponShowcaseData>& type) {
    type.Required("WeaponName", &WeaponShowcaseData::WeaponName)
        .Field("PositionOffset", &WeaponShowcaseData::PositionOffset)
        .Field("Scale", &WeaponShowcaseData::Scale);
}

void WeaponRecordingAreaData::Describe(Type<WeaponRecordingAreaData>& type) {
    type.Field("ShowcaseData", &WeaponRecordingAreaData::ShowcaseData);
}

WeaponShowcaseData WeaponRecordingAreaData::Of(WeaponTypes weapon) const {
    // A lookup with find leaves the map as it is. For a missing gun only the name is filled in, so
    // the struct's own defaults apply: no offset and a scale of 3.5.
    const auto entry = ShowcaseData.find(weapon);
    return entry != ShowcaseData.end() ? entry->second : WeaponShowcaseData{.WeaponName = EnumName(weapon)};
}

void NewWeaponPopupController::Describe(Type<NewWeaponPopupController>& type) {
    type.Base<UiController>().Required("showcaseData", &NewWeaponPopupController::showcaseData);
}

void NewWeaponPopupController::Open() {
    // SetData and the stats need the prefab, so a missing one is caught before anything opens. The
    // way out is still Close, so the caller's callback runs in this case too.
    if (AssetController::Instance()->GetWeaponPrefab(WeaponToUnlock)) return UiController::Open();
    Log::Info("Player unlocked all weapons");
    Close();
}

void NewWeaponPopupController::Close() {
    // Taken out before it is called, so a second Close does not repeat it. It runs while the popup
    // is still up, unlike the part popup's callback.
    std::exchange(CallbackAction, {})();
    const auto leave = [this] {
        // Left until the popup has closed, because ending the recording removes the gun and would
        // empty the picture while it can still be seen.
        RecordingArea::Instance()->EndRecording();
        UISystem::Unmount(this);
    };
    OnClosed({this, leave});
    UiController::Close();
}

void NewWeaponPopupController::SetData() {
    const WeaponShowcaseData showcase = showcaseData->Of(WeaponToUnlock);
    const Template<GunBehaviour> gun = AssetController::Instance()->GetWeaponPrefab(WeaponToUnlock);
    // The template is used without a test, so WeaponToUnlock must be set to a gun with a prefab
    // before the view binds.
    RecordingArea::Instance()->Record(gun.Object(), showcase.Scale, showcase.PositionOffset);
    NewWeaponPopupWeaponUnlocked.Raise();
}

std::string NewWeaponPopupController::GetWeaponName(WeaponTypes weaponTypes) const {
    return showcaseData->Of(weaponTypes).WeaponName;
}

void NewWeaponPopupView::Describe(Type<NewWeaponPopupView>& type) {
    type.Base<PopupView>()
        .Required("weaponNameText", &NewWeaponPopupView::weaponNameText)
        .Required("stats", &NewWeaponPopupView::stats)
        .Field("audioSource", &NewWeaponPopupView::audioSource, ".")
        .Required("confirmButton", &NewWeaponPopupView::confirmButton)
        .Required("rawImage", &NewWeaponPopupView::rawImage)
        .Action("OnConfirmButtonClicked", &NewWeaponPopupView::OnConfirmButtonClicked);
}

void NewWeaponPopupView::Open() {
    PopupView::Open();
    Audio::Instance()->Play(audioSource);
}

void NewWeaponPopupView::OnConfirmButtonClicked() {
    Vibrator::Success();
    // Keeps a second tap from closing again while the popup is on its way out; Bind switches the
    // button back on.
    confirmButton->SetInteractable(false);
    Controller().Close();
}

void NewWeaponPopupView::Bind() {
    const WeaponTypes weapon = Controller().WeaponToUnlock;
    Controller().SetData();
    confirmButton->SetInteractable(true);
    weaponNameText->SetText(Controller().GetWeaponName(weapon));
    // The gun before is the one whose enum value is one lower: value 3 is compared with value 2.
    // The order of WeaponTypes therefore decides what the old column shows.
    stats->Show(BaseStats(WeaponTypes(int(weapon) - 1)), BaseStats(weapon));
    rawImage->SetTexture(AssetController::Instance()->Rentex512);
}

}  // namespace game
