/*
 * Starts the game on a short list of bare levels and brings the runner to the stage a test is
 * about, by input or by placing it directly. LaunchAfter comes first, then StartRun or SetOff,
 * then the helpers that move the runner. A failed ASSERT leaves only the helper it stands in, so
 * the test itself runs on.
 */
#include "tests/support/game_empty_lane_fixture.h"

#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/runner/ending/end_blocks.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

// One entry stands for three levels, and only the one with i = 0 is a tutorial.
constexpr const char* Levels = R"({ "name": "Levels", "components": { "SceneController": {
    "skyBoxes": ["skies/lagoon"],
    "levelList": [{ "repeat": 3, "id": "level${i}", "isTutorial": "=i == 0",
                    "assetRef": { "extends": "levels/base", "with": { "length": 200 } } }]
} } })";

}  // namespace

void EmptyLaneTest::LaunchAfter(int completedLevels) {
    if (completedLevels > 0) {
        SkipLevels(completedLevels);
        MergeTutorial::SetMergeTutorialCompleted(true);
    }
    // The list has to be in place before the game starts and loads its levels.
    Content::AddFile("services/levels", Levels);
    StartGame();
    ASSERT_TRUE(StepUntil([] { return SceneController::LevelRoot() && !UiController::IsLoadingScreenActive(); }));
}

void EmptyLaneTest::StartRun() {
    // Until the first level has been played, a run starts with a swipe across the screen instead
    // of the button.
    if (PlayerData::FirstLevelPlayed()) {
        Press("Start");
    } else {
        driver->Drag(driver->At(0.3f, 0.7f), driver->At(0.7f, 0.7f), 0.05);
    }
    ASSERT_TRUE(StepUntil([] { return Player().CanReceiveHit(); }));
}

void EmptyLaneTest::SetOff() {
    StartRun();
    Press("Card0");
    // The condition itself steps the game by a tenth of a second, so each try also moves the run
    // on.
    ASSERT_TRUE(StepUntil([this] { return IsRunning(); }));
    StepSeconds(1);
}

void EmptyLaneTest::ReachThePrize() {
    const Ref<RunnerLevelBehaviour> level = World::Find<RunnerLevelBehaviour>();
    Player().Object().SetPosition(level->Object().Find("PrizePlatform")->Position());
    ASSERT_TRUE(StepUntil([] { return CanPress("Claim"); }));
}

void EmptyLaneTest::HitBlocksAt(float share) {
    const auto rows = SceneController::LevelRoot()->GetAllInChildren<BreakableGroupBehaviour>();
    // With 5 rows, a share of 0.5 gives 0.5 * 4 = 2, the third row. The level needs at least one
    // row, or the lookup below throws.
    const int row = RoundToInt(share * float(rows.size() - 1));
    Player().ToggleShooting(false);
    // Running goes towards greater z, so this is three units short of the row.
    Player().Object().SetPosition({1.3f, 0, rows.at(row)->Object().Position().z - 3});
    StepSeconds(0.8);
}

PlayerBehaviour& EmptyLaneTest::Player() {
    return *World::Find<PlayerBehaviour>();
}

bool EmptyLaneTest::IsRunning() {
    const float before = Player().Object().Position().z;
    StepSeconds(0.1);
    return Player().Object().Position().z > before && Player().CurrentWeapon()->IsFiring();
}

}  // namespace game
