#include "tests/support/game_fixture.h"

#include <filesystem>

#include "framework/saved/saved.h"
#include "game/prelude.h"
#include "tools/driver/temporary_folder.h"

namespace game {

GameTest::GameTest() {
    PrepareWorld(DataFolder());
    // No login bonus is due, so that its popup does not cover what a test is about.
    Saved::Write("LastClaimDate", Calendar::Now() + TimeSpan::FromDays(365));
}

void GameTest::Restart() {
    NewWorld();
    PrepareWorld(DataFolder());
}

void GameTest::Kill() {
    namespace fs = std::filesystem;
    const playtest::TemporaryFolder left;
    fs::copy(DataFolder(), left.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    NewWorld();
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    fs::copy(left.Path(), DataFolder(), fs::copy_options::recursive);
    PrepareWorld(DataFolder());
}

}  // namespace game
