/*
 * Follows each level through three game events and prints its line at the last of them. The start
 * of a level records the gun, money and purchases, its end records the result and how far the
 * runner came, and the readiness of the next level turns these into a line. `_isFinish` links the
 * last two steps: it is filled at the end and emptied once the line is out.
 */
#include "tools/playtest/scorecard.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/scene/world.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/meta/quests/mission_controller.h"
#include "game/runner/ending/end_blocks.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"
#include "tools/playtest/bot/lane_choice.h"

namespace playtest {

using namespace game;

namespace {

// Joins the levels in the dictionary's order, such as "3,1,2", leaving out the charm; "-" stands
// for no other parts.
std::string PartLevels(const GunBehaviour& gun) {
    std::vector<int> levels;
    for (const auto& [slot, part] : gun.ActivePartDict()) {
        if (slot != WeaponPartTypes::Charm) levels.push_back(part->Level());
    }
    return levels.empty() ? "-" : fmt::format("{}", fmt::join(levels, ","));
}

}  // namespace

Scorecard::Scorecard(std::ostream& output) : _output(output) {
    LevelBehaviour::Started.Subscribe(this, &Scorecard::OnStarted);
    LevelBehaviour::Completed.Subscribe(this, [this](bool isSuccess, auto) { OnCompleted(isSuccess); });
    SceneController::LevelInitialized.Subscribe(this, &Scorecard::OnNextLevelReady);
}

void Scorecard::OnStarted() {
    _gun = EnumName(PlayerData::EquippedWeaponType());
    _moneyAtStart = PlayerData::PlayerMoney();
    _piecesBought = PlayerData::PurchasedMergeItemCount();
}

void Scorecard::OnCompleted(bool isFinish) {
    const Ref<PlayerBehaviour> runner = CurrentRunner();
    // Set before the early return, so the level still counts when there is no runner or weapon to
    // measure.
    _isFinish = isFinish;
    if (!runner || !runner->CurrentWeapon()) return;
    _distance = runner->Object().Position().z;
    _parts = PartLevels(*runner->CurrentWeapon());
    _rowsPassed = 0;
    for (const auto& row : SceneController::LevelRoot()->GetAllInChildren<BreakableGroupBehaviour>()) {
        // Adds 1 for a row strictly behind the runner: at distance 120, rows at 100, 110 and 130
        // give 2.
        _rowsPassed += row->Object().Position().z < _distance;
    }
}

void Scorecard::OnNextLevelReady() {
    // Without an ended level there is nothing to report, as when the first level gets ready.
    if (!_isFinish) return;
    ++_levels;
    _finishes += *_isFinish;
    // Money is read only now, so earnings include what was credited after the level ended. 0LL
    // makes the subtraction 64-bit.
    _output << fmt::format("level {:3}  {:12}  parts {:10}  bought {:3}  earned {:6}  chapter {:2}  ",
                           PlayerData::CompletedLevelCount(), _gun, _parts, _piecesBought,
                           0LL + PlayerData::PlayerMoney() - _moneyAtStart,
                           MissionController::CurrentGroupMissionIndex())
            << fmt::format("distance {:3.0f}  rows {:2}  objects {:5}  {}", _distance, _rowsPassed,
                           World::ObjectCount(), *_isFinish ? "finish" : "block")
            << std::endl;
    _isFinish.reset();
}

}  // namespace playtest
