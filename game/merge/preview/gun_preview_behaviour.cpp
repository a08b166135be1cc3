// The gun on show and what a piece does to it. Its size and place are in "gun_preview_fit.cpp".

#include "game/merge/preview/gun_preview_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "framework/services/floating_text.h"
#include "game/combat/cards/ability_card_collection_popup_view_controller.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/merge/pieces/merge_item_behaviour.h"
#include "game/merge/pieces/merge_item_dragger.h"
#include "game/merge/preview/weapon_stats_indicator_element.h"
#include "game/meta/collections/skin_controller.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/ui_over_object_checker.h"

namespace game {

namespace {

constexpr float FlashTime = 0.25f;
constexpr float SpinDelay = 0.25f;
constexpr float SpinTime = 0.25f;
constexpr Vec3 FullTurn{0, 360, 0};
constexpr float NewGunTextTime = 3;

}  // namespace

void GunPreviewBehaviour::Describe(Type<GunPreviewBehaviour>& type) {
    using Preview = GunPreviewBehaviour;
    type.Required("gunParent", &Preview::gunParent)
        .Field("desiredBoundSizeXMax", &Preview::desiredBoundSizeXMax)
        .Field("boundSizeYMaxLimitMax", &Preview::boundSizeYMaxLimitMax)
        .Field("desiredBoundSizeXMin", &Preview::desiredBoundSizeXMin)
        .Field("boundSizeYMaxLimitMin", &Preview::boundSizeYMaxLimitMin)
        .Required("gunUpgradeVfx", &Preview::gunUpgradeVfx)
        .Field("newGunTextColor", &Preview::newGunTextColor)
        .Required("labelRoom", &Preview::labelRoom)
        .Field("labelRoomMargin", &Preview::labelRoomMargin);
}

Ref<WeaponStatsIndicatorElement> GunPreviewBehaviour::WeaponStatIndicatorElement() {
    return UiController::Instance()->WeaponStatsIndicatorElement();
}

// Each subscription made here is ended in `Dispose`, and the two lists must be kept in step. The
// gun is built before the stats element's `Init`, which is handed that gun.
void GunPreviewBehaviour::Init() {
    using Preview = GunPreviewBehaviour;
    PlayerData::EquippedWeaponChanged.Subscribe(this, [this] { UpdateCurrentGunPreview(); });
    PlayerData::EquippedCharmChanged.Subscribe(this, [this] { UpdateCurrentGunPreview(); });
    MergeItemDragger::ItemDragStarted.Subscribe(this, &Preview::OnItemPicked);
    MergeItemDragger::ItemDragEnded.Subscribe(this, &Preview::OnItemDropped);
    SkinController::ActiveSkinChanged.Subscribe(this, &Preview::OnActiveSkinChanged);
    AbilityCardCollectionPopupView::AbilityCardCollectionPopupActiveChanged.Subscribe(this,
                                                                                      &Preview::OnPanelStateChanged);
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Subscribe(this, &Preview::OnPanelStateChanged);
    LevelBehaviour::Started.Subscribe(this, &Preview::OnLevelStarted);
    Screen::Resized.Subscribe(this, &Preview::AdjustWeaponNextFrame);

    UpdateCurrentGunPreview();
    WeaponStatIndicatorElement()->Init(_previewGun);
}

// The subscriptions end before the gun goes, because the handlers for picked pieces, dropped
// pieces and skins use `_previewGun` without a check.
void GunPreviewBehaviour::Dispose() {
    PlayerData::EquippedWeaponChanged.Unsubscribe(this);
    PlayerData::EquippedCharmChanged.Unsubscribe(this);
    MergeItemDragger::ItemDragStarted.Unsubscribe(this);
    MergeItemDragger::ItemDragEnded.Unsubscribe(this);
    SkinController::ActiveSkinChanged.Unsubscribe(this);
    AbilityCardCollectionPopupView::AbilityCardCollectionPopupActiveChanged.Unsubscribe(this);
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Unsubscribe(this);
    LevelBehaviour::Started.Unsubscribe(this);
    Screen::Resized.Unsubscribe(this);

    WeaponStatIndicatorElement()->Dispose();
    DestroyGun();
}

bool GunPreviewBehaviour::IsInPlainSight() const {
    return UiOverObjectChecker::IsObjectInView(*Camera::Main(), Object()) &&
           !UiOverObjectChecker::CheckIfThereUIOverObject(Object());
}

void GunPreviewBehaviour::DestroyGun() {
    // There is no gun yet when `Init` builds the first one.
    if (!_previewGun) return;
    // Killed rather than completed, so that a spin cut short does not announce its gun. It has to
    // come before the `Complete` below, which would otherwise finish the spin too, as both work on
    // the gun's object.
    _spin.Kill();
    _flash.Kill();
    // A part that is still being shown off has been fitted all the same, and must be announced.
    tween::Complete(_previewGun->Object());
    _previewGun->Dispose();
    _previewGun->Object().Destroy();
    // Cleared last, because completing the tweens can run `OnPartRaised`, which still goes through
    // `_previewGun`.
    _previewGun = {};
}

// Builds the gun anew from its prefab at each change of weapon or charm. The new gun must be
// instantiated and initialised before its parts are read for the indicators and before the stats
// element is pointed at it.
void GunPreviewBehaviour::UpdateCurrentGunPreview() {
    DestroyGun();
    _previewGun = AssetController::Instance()->GetWeaponPrefab(PlayerData::EquippedWeaponType()).Instantiate(gunParent);
    _previewGun->InitForDisplay();
    UpdatePartLevelIndicators();
    WeaponStatIndicatorElement()->SetActiveWeapon(_previewGun);
    PresentIfNew();
    AdjustWeaponNextFrame();
}

void GunPreviewBehaviour::UpdatePartLevelIndicators() {
    for (const auto& [slot, part] : _previewGun->ActivePartDict()) part->TogglePartLevelIndicator(true);
}

void GunPreviewBehaviour::PresentIfNew() {
    // A highlight for a gun that is not equipped is kept until that gun is the one built here.
    if (PlayerData::NewGunToHighlight() != PlayerData::EquippedWeaponType()) return;
    // Cleared before anything is shown, so that a rebuild, such as one for a new charm, does not
    // present the same gun twice.
    PlayerData::SetNewGunToHighlight(WeaponTypes::None);
    const auto offers = OfferController::Instance()->GetOffersToShow(PlayerData::CompletedLevelCount());
    // Null and an empty list mean the same here: there is nothing to wait for, and the spin is set
    // up at once.
    if (!offers || offers->empty()) return PlayGunUpgradeAnim();
    // The wait outlasts `Dispose`: no offers come in the first level after a launch, so the spin follows the next ones.
    OfferController::AllOffersEnded.Unsubscribe(this);
    // The unsubscribe just before keeps this to one subscription when another new gun comes while
    // the first still waits, so the spin plays once.
    OfferController::AllOffersEnded.Subscribe(this, &GunPreviewBehaviour::PlayGunUpgradeAnim);
}

void GunPreviewBehaviour::PlayGunUpgradeAnim() {
    // Makes the wait good for one use. On the direct path from `PresentIfNew` it also drops a wait
    // left over from an earlier gun.
    OfferController::AllOffersEnded.Unsubscribe(this);
    // A wait that outlasted `Dispose` can end while no gun is on show.
    if (!_previewGun) return;
    const auto announce = [this] {
        FloatingTextController::Instance()->PlayAnimation("NEW GUN!", gunParent->Position(), newGunTextColor, {},
                                                          NewGunTextTime, FloatingTextBehaviour::DefaultRise, true);
    };
    // `Beyond360` keeps the whole turn, where the shortest way to 360 degrees would be no turn at
    // all. The text follows when the spin completes, 0.25 + 0.25 = 0.5 seconds from here.
    _spin = tween::LocalRotate(_previewGun->Object(), FullTurn, SpinTime, RotateMode::Beyond360)
                .Ease(Ease::Linear)
                .Delay(SpinDelay)
                .OnComplete(this, announce);
    // Not tied to the tween: the particles start at once, while the gun still waits out
    // `SpinDelay`.
    gunUpgradeVfx->Play();
}

void GunPreviewBehaviour::Flash(Color targetColor) {
    // Completing runs the last flash's `tint(0)` and so clears its renderers; a kill would leave
    // them tinted at whatever strength they had reached.
    _flash.Complete();
    // The renderers are gathered once for each flash. One of them may be destroyed before the
    // flash ends, when a part or the gun is replaced, hence the check on each.
    const auto tint = [renderers = Object().GetAllInChildren<MeshRenderer>(), targetColor](float strength) {
        for (const auto& renderer : renderers) {
            if (renderer) renderer->flash = targetColor.WithAlpha(strength);
        }
    };
    // The strength climbs evenly, to 0.5 after 0.125 seconds, and falls from 1 to 0 in one go at
    // the end.
    _flash = tween::Value(this, 0, 1, FlashTime, tint).Ease(Ease::Linear).OnComplete(this, [tint] { tint(0); });
}

Ref<WeaponPartBehaviour> GunPreviewBehaviour::GetLowestLevelPartForUpgrade(int itemLevel) const {
    return _previewGun->GetLowestLevelPartForUpgrade(itemLevel);
}

bool GunPreviewBehaviour::WouldTake(int itemLevel) const {
    const auto part = GetLowestLevelPartForUpgrade(itemLevel);
    // An equal level is enough: a part at level 3 would take a piece of level 3 or 5, but not one
    // of 2. Without a part to raise the answer is no.
    return part && itemLevel >= part->Level();
}

// The result decides the fate of the piece: on false the dragger sends it back, on true it reports
// the piece as inserted. The last word is that of `AddPart`, not of `WouldTake`.
bool GunPreviewBehaviour::TryInsertItem(int itemLevel) {
    const auto part = GetLowestLevelPartForUpgrade(itemLevel);
    if (!part) return false;
    const WeaponPartTypes slot = part->PartType();
    // The gun's type and the slot are captured now, because the callback may come later, even from
    // `DestroyGun` while another weapon is already equipped. Read then, the equipped type could
    // name the wrong gun.
    const Action onShown{
        this, [this, gunType = _previewGun->Type(), slot, itemLevel] { OnPartRaised(gunType, slot, itemLevel); }};
    return _previewGun->AddPart(slot, itemLevel, true, true, onShown);
}

// Runs once the new part has been shown, or sooner if the gun is replaced meanwhile. The
// indicators and stats are refreshed before `WeaponPartUpgraded` is raised, so its listeners find
// them up to date.
void GunPreviewBehaviour::OnPartRaised(WeaponTypes gunType, WeaponPartTypes partType, int itemLevel) {
    UpdatePartLevelIndicators();
    WeaponStatIndicatorElement()->UpdateStats();
    WeaponPartUpgraded.Raise();
    AdjustWeaponNextFrame();
    AnalController::ReportGunUpgrade(gunType, partType, itemLevel);
}

// Turning the preview off looks the part up again, and finds the same one only if the gun has not
// changed since the piece was picked up.
void GunPreviewBehaviour::ToggleGunPartPreview(bool toggle, int partLevel) {
    if (!WouldTake(partLevel)) return;
    // `WouldTake` has just made sure that there is a part, so the result can be used without a
    // check.
    _previewGun->TogglePartPreview(toggle, GetLowestLevelPartForUpgrade(partLevel)->PartType(), partLevel);
}

void GunPreviewBehaviour::OnItemPicked(MergeItemBehaviour& item) {
    ToggleGunPartPreview(true, item.ItemLevel());
}

void GunPreviewBehaviour::OnItemDropped(MergeItemBehaviour& item) {
    ToggleGunPartPreview(false, item.ItemLevel());
}

void GunPreviewBehaviour::OnActiveSkinChanged(WeaponTypes weaponType, const Asset<SkinData>& skin) {
    // A skin set for some other weapon changes nothing here, since the gun on show is the equipped
    // one.
    if (weaponType == PlayerData::EquippedWeaponType()) _previewGun->ApplySkin(skin);
}

void GunPreviewBehaviour::ToggleStats(bool toggle) {
    WeaponStatIndicatorElement()->Toggle(toggle);
}

}  // namespace game
