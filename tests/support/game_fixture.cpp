#include "tests/support/game_fixture.h"

#include "framework/saved/saved.h"
#include "game/prelude.h"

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

}  // namespace game
