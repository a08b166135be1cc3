/*
 * Keeps at most one part attached per slot, sums what the attached parts add, and stores their
 * levels per gun type. Loading and upgrading both go through `AddPart`: `PartThatRaises` picks the
 * part or refuses, `SpawnPart` swaps it into `_parts` and sums again, and then come the save and
 * the pump. The stored levels and `_parts` can differ, because a part can be attached without
 * saving.
 */
#include <array>

#include "engine/particles/particle_system.h"
#include "framework/saved/saved.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float PumpScale = 1.5f;
constexpr float PumpTime = 0.25f;  ///< Each way.

/// All but the charm's.
constexpr std::array LevelledSlots{WeaponPartTypes::Magazine, WeaponPartTypes::Scope, WeaponPartTypes::Grip,
                                   WeaponPartTypes::Muzzle, WeaponPartTypes::Attachment};
// The one added is the charm's slot. Levels are indexed by `int(slot)`, so the slots' values must
// stay below this count.
constexpr std::size_t SlotCount = LevelledSlots.size() + 1;

// Guns of one type share an entry. The type's name is part of the key, so renaming it would lose
// the saved levels.
std::string LevelsKey(WeaponTypes type) {
    return "WeaponPartLevels" + EnumName(type);
}

}  // namespace

std::vector<int> GunBehaviour::WeaponPartLevels() const {
    // Read piece by piece, so that a bad one does not move the others into the wrong slots.
    const std::string key = LevelsKey(type);
    const auto text = Saved::Read<std::string>(key);
    std::vector<int> levels;
    for (const std::string_view piece : Split(text, ',')) {
        const int level = ParseInt(piece).value_or(-1);
        if (level < 0) Saved::ReportIgnored(key, "\"" + std::string{piece} + "\" is not a part level");
        // A bad piece still takes its place, as an empty slot: "3,x,2" gives 3, 0, 2, and the
        // resize adds three zeros.
        levels.push_back(std::max(level, 0));
    }
    levels.resize(SlotCount);
    return levels;
}

void GunBehaviour::SetWeaponPartLevels(const std::vector<int>& levels) const {
    Saved::Write(LevelsKey(type), levels);
}

void GunBehaviour::LoadWeaponData() {
    const std::vector<int> levels = WeaponPartLevels();
    for (const WeaponPartTypes slot : LevelledSlots) AddPart(slot, levels[int(slot)], true, false);
    AddPart(WeaponPartTypes::Charm, PlayerData::EquippedCharmId(), true, false);
}

void GunBehaviour::SaveWeaponData() const {
    // Starts from the saved levels, so that slots with nothing attached keep theirs.
    // `LoadWeaponData` saves after each part it attaches, and starting from zeros would wipe the
    // slots it has yet to reach.
    std::vector<int> levels = WeaponPartLevels();
    for (const auto& [slot, part] : _parts) levels[int(slot)] = part->Level();
    SetWeaponPartLevels(levels);
}

const GunBehaviour::PartList& GunBehaviour::GetPartList(WeaponPartTypes partType) const {
    switch (partType) {
        case WeaponPartTypes::Magazine: return magazineWeaponPartList;
        case WeaponPartTypes::Scope: return scopeWeaponPartList;
        case WeaponPartTypes::Grip: return gripWeaponPartList;
        case WeaponPartTypes::Muzzle: return muzzleWeaponPartList;
        case WeaponPartTypes::Attachment: return attachmentWeaponPartList;
        case WeaponPartTypes::Charm: return charmWeaponPartList;
    }
    static const PartList none;
    return none;
}

Ref<WeaponPartBehaviour> GunBehaviour::GetWeaponPart(WeaponPartTypes partType, int level) const {
    const PartList& list = GetPartList(partType);
    return level >= 1 && level <= std::ssize(list) ? list[level - 1] : nullptr;
}

Ref<WeaponPartBehaviour> GunBehaviour::AttachedPart(WeaponPartTypes partType) const {
    const auto entry = _parts.find(partType);
    return entry == _parts.end() ? nullptr : entry->second;
}

Ref<WeaponPartBehaviour> GunBehaviour::PartThatRaises(WeaponPartTypes partType, int partLevel) const {
    // With a list of five, a piece of level 7 counts as level 5: it raises a slot from 3 to 5, but
    // gives nothing when 5 is attached. An empty list caps it to 0, which finds no part.
    const auto part = GetWeaponPart(partType, std::min(partLevel, TopLevel(partType)));
    const auto attached = AttachedPart(partType);
    return part && attached && attached->Level() >= part->Level() ? nullptr : part;
}

bool GunBehaviour::AddPart(WeaponPartTypes partType, int partLevel, bool saveData, bool animate, Action callback) {
    const auto part = PartThatRaises(partType, partLevel);
    if (!part) return false;

    SpawnPart(*part, animate);
    if (upgradeVfx) upgradeVfx->Play();
    if (upgradeVfxExplosion) upgradeVfxExplosion->Play();
    if (saveData) SaveWeaponData();
    if (animate) {
        Pump(std::move(callback));
    } else {
        callback();
    }
    return true;
}

void GunBehaviour::SpawnPart(WeaponPartBehaviour& part, bool animate) {
    const WeaponPartTypes slot = part.PartType();
    if (const auto replaced = AttachedPart(slot)) replaced->Dispose();
    _parts[slot] = part;
    // It may be on show as a preview, in the highlight material.
    part.Dispose();
    // `Init` returns at once on a part that is still initialised, so it depends on the `Dispose`
    // before it.
    part.Init(TopLevel(slot), animate);
    SumBonuses();
}

void GunBehaviour::Pump(Action callback) {
    // Otherwise the swollen size would be taken for the one to return to.
    _pump.Complete();
    const Vec3 restScale = Object().LocalScale();
    // A charm's chain hangs on physics joints, so it is frozen while the gun changes size and
    // freed when the sequence completes.
    TogglePartPhysics(false);
    _pump = tween::MakeSequence(Object())
                .Append(tween::Scale(Object(), restScale * PumpScale, PumpTime).Ease(Ease::InBack))
                .Append(tween::Scale(Object(), restScale, PumpTime).Ease(Ease::OutBack))
                .OnComplete(this, [this, callback] {
                    TogglePartPhysics(true);
                    callback();
                });
}

void GunBehaviour::SumBonuses() {
    // Summed from zero each time, so the share of a replaced part drops out by itself.
    _bonusDamage = _bonusFireRate = _bonusRange = 0;
    for (const auto& [slot, part] : _parts) {
        _bonusDamage += part->StatsBonuses().damageBonus;
        _bonusFireRate += part->StatsBonuses().fireRateBonus;
        _bonusRange += part->StatsBonuses().rangeBonus;
    }
}

Ref<WeaponPartBehaviour> GunBehaviour::GetLowestLevelPartForUpgrade(int partLevel) const {
    const std::vector<int> levels = WeaponPartLevels();
    Ref<WeaponPartBehaviour> lowest;
    for (const WeaponPartTypes slot : LevelledSlots) {
        if (levels[int(slot)] >= TopLevel(slot)) continue;
        const auto next = GetWeaponPart(slot, levels[int(slot)] + 1);
        // The strict comparison keeps the earlier slot on a tie. `next` is there, because full
        // slots were passed over.
        if (!lowest || (next->Level() < lowest->Level() && TopLevel(slot) >= partLevel)) lowest = next;
    }
    return lowest;
}

void GunBehaviour::UpgradeWeaponParts(int upgradeLevelAmount) {
    for (int step = 0; step < upgradeLevelAmount; ++step) {
        Ref<WeaponPartBehaviour> lowest;
        for (const WeaponPartTypes slot : LevelledSlots) {
            // Goes by the attached parts, since these raises are not saved. From levels 1, 0, 0,
            // 0, 0, two steps raise the scope and then the grip to 1, as ties go to the earlier
            // slot.
            const auto attached = AttachedPart(slot);
            const auto next = GetWeaponPart(slot, attached ? attached->Level() + 1 : 1);
            if (next && (!lowest || next->Level() < lowest->Level())) lowest = next;
        }
        if (!lowest) return;
        AddPart(lowest->PartType(), lowest->Level(), false, true);
    }
}

// The call that ends a preview must lead to the same part as the one that began it. With a list of
// five, levels 6 and 9 both mean part 5. The attached part is never its own preview, as ending
// that would dispose of it.
void GunBehaviour::TogglePartPreview(bool toggle, WeaponPartTypes partType, int partLevel) {
    const auto attached = AttachedPart(partType);
    const auto preview = GetWeaponPart(partType, std::min(partLevel, TopLevel(partType)));
    if (!preview || preview == attached) return;

    if (attached) attached->ToggleVisibility(!toggle, 0);
    if (!toggle) return preview->Dispose();
    // `Init` has to come first: it collects the renderers that the highlight is then put on.
    preview->Init(TopLevel(partType), false);
    preview->TogglePreview(true);
}

void GunBehaviour::TogglePartPhysics(bool toggle) {
    for (const auto& [slot, part] : _parts) part->TogglePhysics(toggle);
}

void GunBehaviour::FallToPieces() {
    for (const auto& [slot, part] : _parts) part->Drop();
}

void GunBehaviour::DisposeParts() {
    for (const auto& [slot, part] : _parts) part->Dispose();
}

}  // namespace game
