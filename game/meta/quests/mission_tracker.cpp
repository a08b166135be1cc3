/*
 * Turns game events into quest progress: handlers translate what happened into a category, and
 * `MissionProgressed` passes it on. `ForEachSource` lists the events once, for subscribing and
 * unsubscribing alike. Two things are remembered between events: the money last seen, which gives
 * the size of a change, and the different abilities activated since the last reset.
 */
#include "game/meta/quests/mission_tracker.h"

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/enemies/enemy_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/runner/ending/breakable_behaviour.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/magazines/collectable_magazine_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr int ThreeStars = 3;
constexpr std::size_t DifferentAbilities = 3;

}  // namespace

// Calls `visit` with an event and its handler. A source added here is also unsubscribed, with no
// second list to keep in step.
void MissionTracker::ForEachSource(auto visit) {
    using enum MissionCategory;
    const auto count = [this](MissionCategory category) { return [this, category] { Report(category); }; };

    visit(LevelBehaviour::Started, [this] { _activatedAbilities.clear(); });
    visit(LevelBehaviour::Completed, [this](bool, LevelBehaviour::LevelCompletionTypes how) {
        _activatedAbilities.clear();
        // Reaching the end reward counts for two categories, any other completion for
        // `CompleteLevel` alone.
        if (how == LevelBehaviour::LevelCompletionTypes::ReachingEndReward) Report(ReachToEnd);
        Report(CompleteLevel);
    });
    visit(PlayerData::PlayerMoneyChanged, &MissionTracker::OnMoneyChanged);
    visit(EnemyBehaviour::EnemyDied, [this](bool isArmored) {
        if (isArmored) Report(DefeatArmoredEnemy);
        Report(DefeatEnemy);
    });
    visit(BreakableBehaviour::Broken, count(BreakEndBlock));
    visit(CollectableMagazineBehaviour::MagazineBecomeFull, count(FillMagazine));
    visit(PlayerBehaviour::AbilitySelected, [this](AbilityType, int level) {
        if (level == ThreeStars) Report(SkillTo3Star);
    });
    visit(MergeAreaController::ItemsMerged, &MissionTracker::OnItemsMerged);
    visit(GunPreviewBehaviour::WeaponPartUpgraded, count(UpgradeGun));
    visit(MergeAreaController::MergeItemBought, count(BuyMergeParts));
    visit(PlayerData::EquippedCharmChanged, [this](int charmId) {
        // An id of 0 or below does not count as equipping.
        if (charmId > 0) Report(EquipCharm);
    });
    visit(GunBehaviour::AbilityActivated,
          [this](GunBehaviour&, const WeaponAbilityBehaviour& ability) { OnAbilityActivated(ability.Type()); });
    visit(PetController::PetUnlocked, count(GetPet));
    visit(WeaponInventoryPanelView::WeaponEquipRequested, count(ChangeGuns));
}

void MissionTracker::Initialize() {
    // Taken before subscribing, or the first change would be measured against a balance that was
    // never read.
    _lastSeenMoney = PlayerData::PlayerMoney();
    RegisterEvents();
    OnPlayerLogin();
}

void MissionTracker::RegisterEvents() {
    ForEachSource([this](const auto& event, auto handler) { event.Subscribe(this, handler); });
}

void MissionTracker::UnregisterEvents() {
    ForEachSource([this](const auto& event, auto) { event.Unsubscribe(this); });
}

void MissionTracker::Report(MissionCategory category, float amount) {
    MissionProgressed.Raise(category, MissionType::Default, amount);
}

void MissionTracker::OnMoneyChanged() {
    const int money = PlayerData::PlayerMoney();
    // The exchange returns the old balance while storing the new one. Going from 100 to 70 gives
    // -30, reported as 30 spent; an unchanged balance reports nothing.
    const double change = double(money) - std::exchange(_lastSeenMoney, money);
    if (change > 0) Report(MissionCategory::MoneyEarn, float(change));
    if (change < 0) Report(MissionCategory::MoneySpend, float(-change));
}

void MissionTracker::OnItemsMerged(int level) {
    Report(MissionCategory::MergeParts);
    // Relies on the kinds for levels 1 to 12 having consecutive values: level 1 gives
    // `UpgradeGunPartToLv1` itself, level 3 the value two after it. Levels outside that range
    // still count as a merge above.
    const MissionType kind{int(MissionType::UpgradeGunPartToLv1) + level - 1};
    if (kind < MissionType::UpgradeGunPartToLv1 || kind > MissionType::UpgradeGunPartToLv12) return;
    MissionProgressed.Raise(MissionCategory::UpgradeGunPartToALevel, kind, 1);
}

void MissionTracker::OnAbilityActivated(AbilityType type) {
    if (type == AbilityType::Default) return;
    // Repeats add nothing: A, B, A, C reports once, at C, and the count then starts from zero.
    _activatedAbilities.insert(type);
    if (_activatedAbilities.size() < DifferentAbilities) return;
    _activatedAbilities.clear();
    Report(MissionCategory::Use3DifferentAbilities);
}

}  // namespace game
