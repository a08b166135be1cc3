#include <sstream>

#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/window/display.h"
#include "engine/window/gl_surface.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/scorecard.h"

namespace playtest {
namespace {

using namespace engine;

/// Draws every frame from the first, as the game's window does, and passes on when the renderer is ready.
class DrawnFrames : public Entity {
public:
    explicit DrawnFrames(Driver& driver) {
        Quality::SetLevel(_renderer.StartingQuality());
        Display::Current().readyForPlay = false;
        driver.Stepped.Subscribe(this, &DrawnFrames::Draw);
    }

    int lateShaderBuilds = 0;
    bool ready = false;

private:
    void Draw() {
        _renderer.DrawAndWait();
        ready = Display::Current().readyForPlay = _renderer.ReadyForPlay();
        lateShaderBuilds += _renderer.Statistics().lateShaderBuilds;
    }

    GlSurface _surface;
    /// Only the software renderer builds code as it meets a pairing, whatever device the tests run on.
    Renderer _renderer{DeviceKind::Software};
};

using WarmUpTest = game::GameTest;

// Without a GPU each pairing that the warm-up leaves out stalls the frame that meets it; what is small enough here
// is drawn the same way at any size.
TEST_F(WarmUpTest, LeavesNoPairingForTheFirstRunsAndThePopupsTheyReach) {
    Screen::SetSize({144, 256});
    game::StartGame();
    DrawnFrames frames{*driver};
    std::ostringstream unread;
    Scorecard scorecard{unread};
    Bot bot{*driver, scorecard, 1};
    bot.Play(2);
    ASSERT_TRUE(frames.ready);
    EXPECT_EQ(frames.lateShaderBuilds, 0);
}

}  // namespace
}  // namespace playtest
