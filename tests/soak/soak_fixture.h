#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "game/prelude.h"
#include "platform/settings/save_file.h"
#include "tests/support/fixture.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/scorecard.h"

namespace game {

class WatchedSettings;
using Save = platform::SaveFile::Values;

/// How far a test goes: the environment's `SOAK_<name>`, which scripts/soak sets, or else `shortForm`.
int Extent(const std::string& name, int shortForm);

/// The whole game on a watched save, with the bot at its controls.
class SoakTest : public WorldTest {
protected:
    /// Quits the game and leaves an empty world.
    void Quit();
    /// Quits, and makes `save` all that the save file holds.
    void PutSave(const Save& save);
    std::string SavePath() { return SaveFolder() + "/save.db"; }

    /// Starts the game on the save file as it is. No frame has run yet.
    void Launch(std::uint64_t seed = 1, int frameRate = playtest::Driver::DefaultFrameRate);
    /// Runs until the level stands ready and the loading screen has gone.
    void AwaitLevel();
    /// Until the next launch, the debugging key ends each run with a win after this many seconds.
    void CutRunsShort(double seconds = 0);
    /// Plays a new game until every feature has appeared, and gives its save. The game stays open.
    Save PlayToLateSave();
    /// Opens each screen that the merge screen leads to, and closes it again.
    void VisitScreens();

    WatchedSettings* settings = nullptr;
    std::unique_ptr<playtest::Scorecard> scorecard;
    std::unique_ptr<playtest::Bot> bot;

private:
    std::string SaveFolder() { return DataFolder() + "/save"; }

    std::ostringstream _scores;
    double _runTime = 0;
};

}  // namespace game
