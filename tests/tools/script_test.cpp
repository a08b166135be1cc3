/*
 * Runs playtest scripts against small hand-made worlds and checks what they print, press, draw and
 * throw. `Play` makes a new scorecard, bot and script for each call but keeps the fixture's
 * driver, so the frames run and the objects spawned carry over from one call to the next within a
 * test.
 */
#include "tools/playtest/script.h"

#include <fstream>
#include <sstream>

#include "engine/core/calendar.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/fixture.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/report.h"
#include "tools/playtest/scorecard.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;

// The button lies above the middle of the screen, at 0.500 0.250 in the scripts' shares, which
// count from the top left.
constexpr const char* Menu = R"({"name": "Menu", "components": {"Canvas": {}}, "children": [{
    "name": "Start",
    "components": {"RectTransform": {"position": [0, 320], "size": [300, 100]}, "Image": {}, "Button": {}},
    "children": [{"name": "Label", "components": {"RectTransform": {"anchor": "Fill"}, "Text": {"text": "Play now"}}}]
}]})";

class ScriptTest : public WorldTest {
protected:
    /// What the script printed.
    std::string Play(const std::string& text) {
        std::istringstream lines{text};
        std::ostringstream output;
        Scorecard scorecard{output};
        Bot bot{*driver, scorecard, 1};
        // Script and scorecard share one stream, so the result holds the lines of both in the
        // order written.
        Script{*driver, bot, output}.Run(lines);
        return output.str();
    }
};

TEST_F(ScriptTest, AButtonIsListedAndPressedByNameLabelOrPlace) {
    int clicks = 0;
    Spawn<Button>(Menu)->Clicked.Subscribe(this, [&] { ++clicks; });
    EXPECT_THAT(Play("wait 0.1\nscreen"), HasSubstr("press 0.500 0.250 Start \"Play now\""));

    // The first three taps reach the button by name, by label and by place. The tap at 0.75 lands
    // below it, and the drag starts on it but lets go at 0.9, so the count stays at 3. The blank
    // line and the remark are passed over.
    Play(
        "tap Start\ntap Play now\ntap 0.5 0.25\n\n# Neither of these ends on it.\ntap 0.5 0.75\ndrag 0.5 0.25 0.5 0.9 "
        "0.2");
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScriptTest, WaitingRunsFramesAndTheClockMovesOnlyTheCalendar) {
    const DateTime start = Calendar::Now();
    Play("wait 1.5\nclock 24");
    EXPECT_NEAR(Time::Now(), 1.5, 1e-4);
    // The calendar gains the 24 hours and the waited time, 86400 + 1.5 seconds, while `Time::Now`
    // above shows only the 1.5.
    EXPECT_NEAR((Calendar::Now() - start).totalSeconds, 24 * 3600 + 1.5, 0.01);
}

TEST_F(ScriptTest, ACommandThatCannotBeDoneStopsTheScriptAndNamesItsLine) {
    for (const std::string command :
         {"jump", "wait", "wait soon", "wait -1", "tap 2 0.5", "tap Nothing", "drag 0 0 1 1", "key F13",
          "show no/such/thing", "shot /dev/null/picture.png", "sheet sheet.png"}) {
        const auto play = [&] { Play("screen\n" + command + "\nwait 1"); };
        EXPECT_THAT(play, testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2 (" + command)));
    }
    // No frame has run after all these scripts, so the `wait 1` behind each bad command was never
    // reached.
    EXPECT_EQ(driver->Frames(), 0);
}

TEST_F(ScriptTest, TheStateHashFollowsTheSeedAndTheSceneButNotPictures) {
    const auto hashAfter = [&](int seed, float x, const std::string& script) {
        // Each hash starts from a new world, so that nothing is left over from the run before.
        NewWorld(seed);
        Spawn(Menu)->Find("Label")->Move({x, 0, 0});
        Play(script);
        return StateHash();
    };
    const std::string picture = DataFolder() + "/new/picture.png";
    const auto plain = hashAfter(1, 0, "wait 1");
    // Two waits of 0.5 add up to the plain script's 1, so a picture that ran a frame or changed
    // the state would show in the hash.
    EXPECT_EQ(hashAfter(1, 0, "wait 0.5\nshot " + picture + "\nwait 0.5"), plain);
    // Shows that the picture was really taken, and its folder made; otherwise the equal hashes
    // would prove nothing.
    EXPECT_TRUE(std::ifstream{picture});
    EXPECT_NE(hashAfter(2, 0, "wait 1"), plain);
    EXPECT_NE(hashAfter(1, 1, "wait 1"), plain);
}

TEST_F(ScriptTest, DismissPressesTheFreeWaysOutUntilNoneIsLeft) {
    std::string pressed;
    for (const char* name : {"Close", "NoThanks"}) {
        const Ref<Button> button = Spawn<Button>(Menu);
        button->Object().SetName(name);
        // `button` is captured by value because the loop variable is gone by the time the click
        // comes.
        button->Clicked.Subscribe(this, [&pressed, button] {
            pressed += button->Object().Name() + " ";
            // Takes the whole menu away, or the same button would be found and pressed again.
            button->Object().Parent()->Destroy();
        });
    }
    Play("dismiss");
    // "Close" was spawned first, but the bot's list of answers ranks "NoThanks" ahead of it.
    EXPECT_EQ(pressed, "NoThanks Close ");
}

/// The width and the height of a PNG file.
std::pair<int, int> SizeOf(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    unsigned char header[24] = {};
    // A PNG opens with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each, so the width is at byte 16 and the height at 20.
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        // Big-endian: the bytes 0, 0, 2, 208 give 2 * 256 + 208 = 720.
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(ScriptTest, ASheetTilesThePicturesSinceTheLastOne) {
    Spawn(Menu);
    const std::string folder = DataFolder() + "/";
    // The first sheet takes a, b and c. The second takes only d, because a sheet uses up the
    // pictures before it.
    Play("shot " + folder + "a.png\nwait 0.1\nshot " + folder + "b.png\nshot " + folder + "c.png\nsheet " + folder +
         "three.png\nshot " + folder + "d.png\nsheet " + folder + "one.png");
    const auto [oneWide, oneHigh] = SizeOf(folder + "one.png");
    const auto [threeWide, threeHigh] = SizeOf(folder + "three.png");
    EXPECT_LT(oneWide, Screen::Width());
    EXPECT_LT(oneHigh, Screen::Height());
    // Half as much again tells two columns from one: if a sheet of one is 200 wide, this one must
    // be over 300.
    EXPECT_GT(threeWide, oneWide * 3 / 2) << "a sheet of three is two wide";
    EXPECT_GT(threeHigh, oneHigh * 3 / 2) << "and two high";
}

TEST_F(ScriptTest, ShowHidesTheGameAndFitsThingsOfAnySizeInView) {
    Spawn(Menu);
    // One thing is far smaller than the other, which also stands well away from the origin, so a
    // fixed camera would not fit both.
    Content::AddFile("tiny", R"({"box": 0.05})");
    Content::AddFile("huge",
                     R"({"position": [30, 0, 90], "components": {"MeshRenderer": {"model": {"box": [8, 1, 60]}}}})");
    const std::string screen = Play("show tiny huge 60\nscreen");
    EXPECT_THAT(screen, HasSubstr("\"huge\""));
    EXPECT_THAT(screen, Not(HasSubstr("Play now")));

    const auto meshes = World::FindAll<MeshRenderer>();
    ASSERT_EQ(meshes.size(), 2u);
    for (const Ref<MeshRenderer>& mesh : meshes) {
        const auto onScreen = [&](Vec3 corner) {
            return Vec2{Camera::Main()->WorldToViewportPoint(mesh->Object().ToWorld(corner))};
        };
        // Opposite corners of the mesh's own bounds, as shares of the view. Both must lie within
        // it, and far enough apart that the thing is not a mere speck.
        const Vec2 near = onScreen(mesh->LocalBounds().min), far = onScreen(mesh->LocalBounds().max);
        EXPECT_TRUE((Rect{Vec2{0}, Vec2{1}}.Contains(near) && Rect{Vec2{0}, Vec2{1}}.Contains(far)));
        EXPECT_GT(Distance(near, far), 0.25f);
    }
}

}  // namespace
}  // namespace playtest
