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
#include "game/shell/state/year_item_data.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"

namespace game {
namespace {

constexpr int MeasuredFrames = 1200;
constexpr int MeasuredChanges = 56;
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

/// The whole game, with the runner standing before the enemies and holding its fire.
struct Fight {
    Fight() {
        PrepareWorld(dataFolder.Path());
        Content::AddFile("services/levels", Levels);
        StartGame();
        Content::LoadReferencedTemplates();
        driver.StepUntil([] { return SceneController::LevelRoot() && !UiController::IsLoadingScreenActive(); });
        SceneController::Instance()->StartGame();
        player = World::Find<PlayerBehaviour>();
        driver.StepUntil([this] { return player->CanReceiveHit(); });
        player->ToggleMovement(false);
        player->ToggleShooting(false);
        RunnerConfig::GateBonusFireRate() = BeyondAnyCap;
    }

    /// In processor time, so that a frame that was merely interrupted does not count as the worst.
    void TimeFrame(const std::function<void()>& extraWork = [] {}) {
        const std::clock_t start = std::clock();
        extraWork();
        driver.Step();
        worst = std::max(worst, std::clock() - start);
    }

    void Report(benchmark::State& state) const {
        state.counters["worstFrameMs"] = 1000.0 * double(worst) / CLOCKS_PER_SEC;
        state.counters["liveShots"] = double(World::FindAll<ProjectileBehaviour>().size());
        if (!Faults().empty()) state.SkipWithError(Faults().front().c_str());
    }

    const playtest::TemporaryFolder dataFolder;
    World world;
    playtest::Driver driver{world};
    Ref<PlayerBehaviour> player;
    std::clock_t worst = 0;
};

/// A frame without drawing in the heaviest fight: three guns. Twelve keep four times the shots alive.
void FrameOfHeaviestFight(benchmark::State& state) {
    Fight fight;
    for (int i = 0; i < state.range(0); ++i) AddMinigun(i, fight.player->CurrentWeapon()->Object().Parent());
    fight.driver.Wait(WarmUpTime);
    for (auto _ : state) fight.TimeFrame();
    fight.Report(state);
}
BENCHMARK(FrameOfHeaviestFight)
    ->ArgName("guns")
    ->Arg(3)
    ->Arg(12)
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond);

/// The frame in which the runner's three guns give way to three of another type, in the middle of that fight.
void FrameOfGunChange(benchmark::State& state) {
    Fight fight;
    fight.player->AddClone(2);
    for (int i = 0; i < 3; ++i) AddMinigun(i, fight.player->CurrentWeapon()->Object().Parent());
    fight.driver.Wait(WarmUpTime);

    std::size_t row = 0;
    for (auto _ : state) {
        row = (row + 1) % YearItemData::YearItems.size();
        fight.TimeFrame([row] { YearItemData::SetBonusYears(YearItemData::YearItems[row].YearBonus); });
    }
    fight.Report(state);
}
BENCHMARK(FrameOfGunChange)->Iterations(MeasuredChanges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
