/*
 * Toggles the drawn cursor with the keyboard and checks that it replaces the system cursor,
 * follows the pointer and lets presses through to the buttons.
 */
#include "game/shell/device/fake_cursor.h"

#include "engine/input/input.h"
#include "engine/window/display.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using FakeCursorTest = ShellTest;

TEST_F(FakeCursorTest, SpaceSwapsItWithTheSystemCursorAndItNeverBlocksAPress) {
    LaunchToLevel();
    const Ref<SceneObject> cursor = World::Find<FakeCursor>()->Object();
    const Ref<SceneObject> first = cursor->Find("Finger");
    const Ref<SceneObject> last = cursor->Find("Spot");
    // Both pictures start hidden; after Space and one press of K only `last` may show.
    EXPECT_FALSE(first->IsActive() || last->IsActive());

    driver->PressKey(Key::Space);
    driver->PressKey(Key::K);
    EXPECT_FALSE(Display::Current().cursorVisible);
    EXPECT_TRUE(last->IsActive() && !first->IsActive());

    // The drawn cursor is on the screen during this press, so it would fail if the picture caught
    // the pointer.
    Press("Settings");
    EXPECT_TRUE(StepUntil([] { return CanPress("Sound"); }));
    EXPECT_LT(glm::distance(Vec2{cursor->Position()}, Input::PointerPosition()), 1);

    driver->PressKey(Key::Space);
    EXPECT_TRUE(Display::Current().cursorVisible);
    EXPECT_FALSE(last->IsActive());
}

}  // namespace
}  // namespace game
