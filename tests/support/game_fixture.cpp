#include "tests/support/game_fixture.h"

namespace game {

GameTest::GameTest() {
    PrepareWorld(DataFolder());
}

void GameTest::Restart() {
    NewWorld();
    PrepareWorld(DataFolder());
}

}  // namespace game
