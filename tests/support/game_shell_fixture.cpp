/*
 * Runs the main scene on stub levels and presses its buttons as a player would. `Launch` registers
 * the level list before it starts the game, and `Press` runs frames until the button can be
 * reached, then taps it through the driver.
 */
#include "tests/support/game_shell_fixture.h"

#include "engine/ui/screen_contents.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/hud_buttons.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr double ClickTime = 0.1;

// The entry is repeated for i = 0, 1 and 2, which gives level0, level1 and level2, with only
// level0 a tutorial.
constexpr const char* Levels = R"({ "name": "Levels", "components": { "SceneController": {
    "skyBoxes": ["skies/lagoon"],
    "levelList": [{ "repeat": 3, "id": "level${i}", "isTutorial": "=i == 0", "assetRef": {
        "components": { "LevelBehaviour": {} }, "children": [{ "extends": "widgets/end_level_button" }] } }]
} } })";

}  // namespace

void ShellTest::Launch() {
    Content::AddFile("services/levels", Levels);
    StartGame();
    // Connects the start button to the scene controller, which is looked up at each click, not
    // now.
    StartButtonController::Clicked.Subscribe([] { SceneController::Instance()->StartGame(); });
}

void ShellTest::LaunchToLevel() {
    Launch();
    ASSERT_TRUE(StepUntil([] { return SceneController::LevelRoot() && !UiController::IsLoadingScreenActive(); }));
}

void ShellTest::SkipLevels(int count) {
    PlayerData::SetCompletedLevelCount(count);
    PlayerData::SetFirstLevelPlayed(true);
}

void ShellTest::Press(std::string_view name) {
    ASSERT_TRUE(StepUntil([name] { return CanPress(name); })) << name << " never showed";
    driver->Tap(name);
    StepSeconds(ClickTime);
}

bool ShellTest::CanPress(std::string_view name) {
    return ScreenContents::Read().FindPressable(name) != nullptr;
}

bool ShellTest::Shows(std::string_view text) {
    return ScreenContents::Read().Shows(text);
}

}  // namespace game
