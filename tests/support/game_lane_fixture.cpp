/*
 * Starts a run on a lane furnished by the test, then steers, stops and arms the runner. `StartRun`
 * has to come first, since it sets the `player` that steering, stopping and arming go through.
 * Steering uses the driver's drags, while `Stand` and `Equip` call the game's objects directly.
 */
#include "tests/support/game_lane_fixture.h"

#include "engine/ui/text/text.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

namespace {

// Share of the screen width to drag for each world unit: a gap of 2 gives 0.18, a drag from 0.5 to
// 0.68.
constexpr float ScreensPerUnit = 0.09f;
constexpr float SteeringTolerance = 0.1f;
constexpr int MostDrags = 10;
constexpr double DragTime = 0.1;

// Goes through `fmt::format`, so a doubled brace stands for a single one, and the lone `{}` takes
// the sections.
constexpr const char* Levels = R"({{ "name": "Levels", "components": {{ "SceneController": {{
    "skyBoxes": ["skies/lagoon"],
    "levelList": [{{ "id": "lane", "assetRef": {{ "extends": "levels/base", "with": {{ "sections": [{}] }} }} }}]
}} }} }})";

}  // namespace

void LaneTest::StartRun(const std::string& sections, float x) {
    Content::AddFile("services/levels", fmt::format(Levels, sections));
    StartGame();
    // The level root must exist before `First` can search below it for the player.
    ASSERT_TRUE(StepUntil([] { return SceneController::LevelRoot() && !UiController::IsLoadingScreenActive(); }));
    player = First<PlayerBehaviour>();
    driver->Drag(driver->At(0.5f, 0.7f), driver->At(0.52f, 0.7f), DragTime);
    ASSERT_TRUE(StepUntil([this] { return player->Movement().IsEnabled(); }));
    SteerTo(x);
}

void LaneTest::SteerTo(float x) {
    // The gap is measured afresh before each drag, so the next one makes up for what the last
    // missed.
    for (int drags = 0; drags < MostDrags; ++drags) {
        const float gap = x - player->Object().Position().x;
        if (std::abs(gap) < SteeringTolerance) return;
        driver->Drag(driver->At(0.5f, 0.7f), driver->At(0.5f + gap * ScreensPerUnit, 0.7f), DragTime);
    }
    FAIL() << "the runner does not get to x = " << x;
}

void LaneTest::RunTo(float z) {
    ASSERT_TRUE(StepUntil([this, z] { return player->Object().Position().z >= z; }, 30)) << "never got to z = " << z;
}

void LaneTest::Stand(bool firing) {
    player->ToggleMovement(false);
    if (player->CurrentWeapon()->IsFiring() != firing) player->ToggleShooting(firing);
}

void LaneTest::Equip(AbilityType ability) {
    player->CurrentWeapon()->AbilityRoulette()->AddAbility(ability);
}

std::string LaneTest::TextOf(const Component& part, std::string_view name) {
    for (const Ref<Text>& text : part.Object().GetAllInChildren<Text>(Inactive::Include)) {
        if (text->Object().Name() == name) return text->GetText();
    }
    // A missing object yields this text, so a comparison in a test fails readably instead of
    // throwing.
    return "(no such text)";
}

}  // namespace game
