#include "tools/playtest/scorecard.h"

#include <fmt/core.h>

#include <ostream>

#include "engine/scene/world.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"
#include "tools/playtest/bot/lane_choice.h"

namespace playtest {

using namespace game;

Scorecard::Scorecard(std::ostream& output) : _output(output) {
    LevelBehaviour::Started.Subscribe(this, &Scorecard::OnStarted);
    LevelBehaviour::Completed.Subscribe(this, [this](bool isSuccess, auto) { OnCompleted(isSuccess); });
    SceneController::LevelInitialized.Subscribe(this, &Scorecard::OnNextLevelReady);
}

void Scorecard::OnStarted() {
    _gun = EnumName(PlayerData::EquippedWeaponType());
    _moneyAtStart = PlayerData::PlayerMoney();
}

void Scorecard::OnCompleted(bool isFinish) {
    const Ref<PlayerBehaviour> runner = CurrentRunner();
    _distance = runner ? runner->Object().Position().z : 0;
    _isFinish = isFinish;
}

void Scorecard::OnNextLevelReady() {
    if (!_isFinish) return;
    ++_levels;
    _finishes += *_isFinish;
    _output << fmt::format("level {:3}  {:14}  earned {:7}  distance {:4.0f}  objects {:5}  {}",
                           PlayerData::CompletedLevelCount(), _gun, 0LL + PlayerData::PlayerMoney() - _moneyAtStart,
                           _distance, World::ObjectCount(), *_isFinish ? "finish" : "block")
            << std::endl;
    _isFinish.reset();
}

}  // namespace playtest
