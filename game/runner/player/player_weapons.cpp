// How the runner builds, lines up and switches its guns.

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/runner/player/gun_pose.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

constexpr float CloneDamageMultiplier = 0.5f;
constexpr float SwitchTime = 0.25f;
constexpr float ContactWidthPerGun = 1.5f;    ///< In gaps between guns.
constexpr float SideBySideWheelSize = 0.85f;  ///< Of a wheel's own, so that the wheels of guns side by side keep apart.

using PartLevels = std::map<WeaponPartTypes, int>;

// Copies the levels out by value, so that they outlast the gun: a rebuild destroys the old gun
// before it offers its parts to the next one.
PartLevels PartsOf(const GunBehaviour& gun) {
    PartLevels levels;
    for (const auto& [type, part] : gun.ActivePartDict()) levels[type] = part->Level();
    return levels;
}

void OfferParts(GunBehaviour& gun, const PartLevels& levels) {
    for (const auto& [type, level] : levels) gun.AddPart(type, level, false, false);
}

void Discard(GunBehaviour& gun) {
    gun.Dispose();
    gun.Object().Destroy();
}

// Sets the sign whatever it was before, so repeating a call changes nothing: -2 stays -2 when
// mirrored and becomes 2 when not.
void SetMirrored(SceneObject& object, bool mirrored) {
    Vec3 scale = object.LocalScale();
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    object.SetLocalScale(scale);
}

GunLocation CloneLocation(int index) {
    return index == 0 ? GunLocation::Left : index == 1 ? GunLocation::Middle : GunLocation::None;
}

}  // namespace

void PlayerBehaviour::RegisterGun() {
    YearItemData::CurrentYearItem().Subscribe(this, &PlayerBehaviour::OnCurrentWeaponStatusChanged);
}

PlayerBehaviour::AbilityList PlayerBehaviour::Abilities() const {
    return _currentWeapon ? _currentWeapon->AbilityRoulette()->GetSegmentAbilities() : AbilityList{};
}

// Puts the current weapon first and the clones after it in the order they were built; LineUp
// relies on that to find both ends of the row. Before the first weapon and any clones the list is
// empty.
std::vector<Ref<GunBehaviour>> PlayerBehaviour::AllGuns() const {
    std::vector<Ref<GunBehaviour>> guns = _cloneWeapons;
    if (_currentWeapon) guns.insert(guns.begin(), _currentWeapon);
    return guns;
}

Ref<GunBehaviour> PlayerBehaviour::BuildGun(WeaponTypes gunType, AbilityList abilities, GunLocation location) {
    const Ref<GunBehaviour> gun = AssetController::Instance()->GetWeaponPrefab(gunType).Instantiate(weaponParent);
    gun->Object().SetLocalPosition(Vec3{0});
    if (const auto pose = gun->Object().GetInChildren<GunPose>()) pose->Strike();
    gun->Init(Layer::Named("Projectile"), true, _abilityRouletteType, true, std::move(abilities), location);
    return gun;
}

// Replaces the guns with new ones of the given type. Abilities, part levels, firing state and
// clone count have to survive, so they are read before the old guns are discarded. With no gun to
// read from, the new one starts without carried-over parts and set to fire.
void PlayerBehaviour::OnCurrentWeaponStatusChanged(bool init, const WeaponTypes& gunType) {
    // Keeps the first weapon type seen, since the skin is looked up by it below, even after the
    // gun has changed type.
    if (_levelStartWeaponType == WeaponTypes::None) _levelStartWeaponType = gunType;

    AbilityList abilities;
    if (init) {
        for (const AbilityType type : initialAbilities) abilities.push_back(MakeAbility(type));
    } else {
        abilities = Abilities();
    }
    const bool isRebuild = bool(_currentWeapon);
    const PartLevels parts = isRebuild ? PartsOf(*_currentWeapon) : PartLevels{};
    const bool wasFiring = !isRebuild || _currentWeapon->IsFiring();
    const int cloneCount = int(_cloneWeapons.size());
    for (const Ref<GunBehaviour>& gun : AllGuns()) Discard(*gun);
    _cloneWeapons.clear();

    _currentWeapon = BuildGun(gunType, std::move(abilities), GunLocation::Right);
    OfferParts(*_currentWeapon, parts);
    // Comes before AddClone, which reads the firing state from the current weapon and passes it on
    // to the clones.
    if (_isRunning) ToggleShooting(wasFiring);
    AddClone(cloneCount);
    if (isRebuild) {
        const Asset<SkinData> skin = SkinController::Instance()->GetEquippedSkin(_levelStartWeaponType);
        for (const Ref<GunBehaviour>& gun : AllGuns()) gun->ApplySkin(skin);
    }
    // Celebrate scales the parent from where it stands to 1, so it has to be at zero first for the
    // new guns to grow into view.
    weaponParent->SetLocalScale(0);
    Celebrate();
}

void PlayerBehaviour::RequestClones(int count) {
    if (_currentWeapon) {
        AddClone(count);
    } else {
        _waitingMultipleGunCount = count;
    }
}

// The count is the total wanted and not an addition: with one clone out, a count of 3 builds two
// more and a count of 1 does nothing. When some are missing there has to be a current weapon, as
// its type, parts and abilities are copied.
void PlayerBehaviour::AddClone(int count) {
    const int missing = count - int(_cloneWeapons.size());
    if (missing <= 0) return;

    // Switched off and on together, so that they fire in volleys.
    const bool wasFiring = _currentWeapon->IsFiring();
    ToggleShooting(false);
    for (int i = 0; i < missing; ++i) {
        // Each has abilities of its own: a pick raises the level on every roulette in turn.
        AbilityList copies;
        for (const AbilityRef& ability : Abilities()) {
            copies.push_back(MakeAbility(ability->Type(), ability->CurrentLevelIndex()));
        }
        const Ref<GunBehaviour> clone = BuildGun(_currentWeapon->Type(), std::move(copies), CloneLocation(i));
        clone->SetDamageMultiplier(CloneDamageMultiplier);
        OfferParts(*clone, PartsOf(*_currentWeapon));
        _cloneWeapons.push_back(clone);
    }
    LineUp();
    ToggleShooting(wasFiring);
    PlayUpgradeVfx();
}

// Spaces the guns two gaps apart around the middle of their parent, with the current weapon at the
// lowest x. For three guns with a gap of 0.5, x runs -1, 0, 1, and the trigger becomes 0.5 * 3 *
// 1.5 = 2.25 wide.
void PlayerBehaviour::LineUp() {
    const std::vector<Ref<GunBehaviour>> guns = AllGuns();
    const float gap = _currentWeapon->GapBetweenBodies();
    float x = -gap * float(_cloneWeapons.size());
    for (const Ref<GunBehaviour>& gun : guns) {
        tween::Kill(gun->Object());
        gun->SetLocalPos({x, 0, 0});
        x += 2 * gap;
    }
    SetMirrored(_currentWeapon->Object(), true);
    // Has to follow the line above: a lone gun is both first and last, and so ends up unmirrored.
    SetMirrored(guns.back()->Object(), false);
    // Every wheel turns the same way, whichever way its gun faces.
    for (const Ref<GunBehaviour>& gun : guns) {
        // The wheel gets the sign opposite to its gun's, so the two multiply to a negative for
        // mirrored and unmirrored guns alike.
        SetMirrored(gun->AbilityRoulette()->Object(), gun->Object().LocalScale().x > 0);
        gun->AbilityRoulette()->SetSize(guns.size() > 1 ? SideBySideWheelSize : 1);
    }

    const Vec3 size = trigger->Size();
    trigger->SetSize({gap * float(guns.size()) * ContactWidthPerGun, size.y, size.z});
}

void PlayerBehaviour::ToggleShooting(bool toggle, float delay) {
    for (const Ref<GunBehaviour>& gun : AllGuns()) gun->ToggleAutoFire(toggle, delay);
    if (_pet) _pet->ToggleFire(toggle);
}

void PlayerBehaviour::DropWeapons() {
    for (const Ref<GunBehaviour>& gun : AllGuns()) gun->FallToPieces();
}

// Both tweens share one length and delay, so the callback on the rotation comes when the scaling
// is due to be done as well.
void PlayerBehaviour::PlaySwitchWeaponAnim(bool toggle, float delay, Action callback) {
    tween::Scale(weaponParent, toggle ? 1.f : 0.f, SwitchTime).Ease(Ease::Linear).Delay(delay);
    tween::LocalRotate(weaponParent, {0, 360, 0}, SwitchTime, RotateMode::Beyond360)
        .Ease(Ease::Linear)
        .Delay(delay)
        .OnComplete(std::move(callback));
}

void PlayerBehaviour::Celebrate() {
    PlaySwitchWeaponAnim(true);
    PlayUpgradeVfx();
}

void PlayerBehaviour::PlayUpgradeVfx() {
    if (upgradeVfx) upgradeVfx->Play();
}

}  // namespace game
