/*
 * Runs the whole game for a test, on a save file inside the test's data folder. Launch builds
 * driver, settings, scorecard and bot on a fresh world before the game starts, and Quit drops the
 * last three in reverse order before that world is replaced.
 */
#include "tests/soak/soak_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/text.h"
#include "game/game.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/game_config.h"
#include "tests/soak/watched_settings.h"
#include "tools/playtest/bot/lane_choice.h"

namespace game {

// The short form counts only when the variable is unset: one that is set to an empty text still
// goes to the parser.
int Extent(const std::string& name, int shortForm) {
    const char* text = std::getenv(("SOAK_" + name).c_str());
    return text ? ParseInt(text).value() : shortForm;
}

void SoakTest::Quit() {
    bot.reset();
    scorecard.reset();
    settings = nullptr;
    NewWorld();
}

void SoakTest::PutSave(const Save& save) {
    // The old game must be gone before the file is replaced, or a late write from it could land on
    // top of the new save.
    Quit();
    std::filesystem::create_directories(SaveFolder());
    platform::SaveFile::Replace(SavePath(), save);
}

void SoakTest::Launch(std::uint64_t seed, int frameRate) {
    Quit();
    NewWorld(seed);
    logLines.clear();
    // NewWorld has already made a driver at the default frame rate. This one takes its place at
    // the rate asked for.
    driver = std::make_unique<playtest::Driver>(*world, frameRate);
    PrepareWorld(DataFolder());
    settings = &Provide<platform::SavedSettings>(std::make_unique<WatchedSettings>(SaveFolder()));
    scorecard = std::make_unique<playtest::Scorecard>(_scores);
    bot = std::make_unique<playtest::Bot>(*driver, *scorecard, seed);
    StartGame();
}

void SoakTest::AwaitLevel() {
    EXPECT_TRUE(StepUntil([] { return playtest::CurrentRunner() && !UiController::IsLoadingScreenActive(); }));
}

void SoakTest::CutRunsShort(double seconds) {
    driver->Stepped.Subscribe(this, [this, seconds] {
        const Ref<PlayerBehaviour> runner = playtest::CurrentRunner();
        // Only time with the runner's movement enabled counts, and any other step sets the clock
        // back to zero, so each run is timed afresh. With the default limit of 0 the key goes out
        // on the first step that adds time.
        _runTime = runner && runner->Movement().IsEnabled() ? _runTime + Time::Delta() : 0;
        if (_runTime <= seconds) return;
        Input::QueueKey(Key::V, true);
        Input::QueueKey(Key::V, false);
    });
}

Save SoakTest::PlayToLateSave() {
    PutSave({});
    Launch();
    CutRunsShort();
    bot->Play(GameConfig::GunExpBarActivationLevel() + 1);
    VisitScreens();
    world->SetPaused(true);
    world->SetPaused(false);
    return settings->Values();
}

void SoakTest::VisitScreens() {
    StepSeconds(1);  // Offers open a moment after their level.
    for (const char* button : {"Quests", "Leaderboard", "TabArmory", "TabSkins", "TabCards", "TabShop", "TabGame"}) {
        // A popup left open could cover the next button. A button that cannot be tapped is passed
        // over without a wait.
        bot->AnswerPopups();
        if (driver->Tap(button)) StepSeconds(0.5);
    }
}

}  // namespace game
