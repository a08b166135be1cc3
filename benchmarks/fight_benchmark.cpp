#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/game.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/runner_config.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"

namespace game {
namespace {

constexpr int MeasuredFrames = 1200;
constexpr double WarmUpTime = 8;  ///< Until spent shots sink away as fast as new ones are fired.
constexpr int WidestFan = 2;      ///< The level index of five shots.
constexpr float BeyondAnyCap = 1000;

/// Ten enemies that outlast the measurement, within range of the runner's start.
constexpr const char* Levels = R"({ "name": "Levels", "components": { "SceneController": {
    "skyBoxes": ["skies/lagoon"],
    "levelList": [{ "id": "fight", "assetRef": { "extends": "levels/base", "with": { "sections": [
        { "extends": "sections/patrol", "with": { "z": 10, "count": 4, "spacing": 2, "health": 1e9 } },
        { "repeat": 2, "name": "Row${i}", "extends": "sections/enemy_row",
          "with": { "z": "=18 + i * 2", "kinds": ["sentry", "armored", "sentry"], "health": 1e9 } }
    ] } } }]
} } })";

/// Puts a minigun beside the others that fires nothing but fans.
void AddMinigun(int index, Ref<SceneObject> holder) {
    const auto gun = AssetController::Instance()->GetWeaponPrefab(WeaponTypes::MINIGUN).Instantiate(holder);
    gun->SetLocalPos({float(index % 3 - 1), 0, 0});
    gun->Init(Layer::Named("Projectile"), true, AbilityRouletteType::TwoSegment, true,
              {MakeAbility(AbilityType::SpreadShot, WidestFan), MakeAbility(AbilityType::SpreadShot, WidestFan)},
              GunLocation::Right);
    gun->ToggleAutoFire(true);
}

/// A frame of the whole game, without drawing, in the heaviest fight: three guns. Twelve keep four times the shots
/// alive.
void FrameOfHeaviestFight(benchmark::State& state) {
    const playtest::TemporaryFolder dataFolder;
    World world;
    playtest::Driver driver{world};
    PrepareWorld(dataFolder.Path());
    Content::AddFile("services/levels", Levels);
    StartGame();
    driver.StepUntil([] { return SceneController::LevelRoot() && !UiController::IsLoadingScreenActive(); });
    SceneController::Instance()->StartGame();
    const auto player = World::Find<PlayerBehaviour>();
    driver.StepUntil([&] { return player->CanReceiveHit(); });
    player->ToggleMovement(false);
    player->ToggleShooting(false);

    RunnerConfig::GateBonusFireRate() = BeyondAnyCap;
    for (int i = 0; i < state.range(0); ++i) AddMinigun(i, player->CurrentWeapon()->Object().Parent());
    driver.Wait(WarmUpTime);

    // In processor time, so that a frame that was merely interrupted does not count as the worst.
    std::clock_t worst = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        driver.Step();
        worst = std::max(worst, std::clock() - start);
    }
    state.counters["worstFrameMs"] = 1000.0 * double(worst) / CLOCKS_PER_SEC;
    state.counters["liveShots"] = double(World::FindAll<ProjectileBehaviour>().size());
    if (!Faults().empty()) state.SkipWithError(Faults().front().c_str());
}
BENCHMARK(FrameOfHeaviestFight)
    ->ArgName("guns")
    ->Arg(3)
    ->Arg(12)
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
