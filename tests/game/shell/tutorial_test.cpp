/*
 * Plays the gesture tutorials and hints on a bare canvas and checks when they show and when they
 * report completion. The test driver supplies the touches, and the shared count action adds one to
 * completions each time a tutorial ends. A tutorial stays the active one until StopActiveTutorial,
 * so the tests call that before they play the next.
 */
#include "engine/ui/screen_contents.h"
#include "game/shell/tutorial/hint_tutorial.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class TutorialTest : public GameTest {
protected:
    static bool Shows(std::string_view text) { return ScreenContents::Read().Shows(text); }

    // The canvas is the parent because the tutorials are UI parts, and Spawn returns the
    // controller found in that tree.
    Ref<TutorialController> tutorials = Spawn<TutorialController>(
        R"({ "components": { "Canvas": {} }, "children": [{ "extends": "UI/parts/tutorials" }] })");
    int completions = 0;
    const Action count{this, [this] { ++completions; }};
    const Vec2 middle = playtest::Driver::At(0.5f, 0.5f);
};

TEST_F(TutorialTest, EachEndsAtItsOwnGesture) {
    using enum TutorialType;
    for (const TutorialType type : {Tap, Hold, Drag, Swirl}) {
        SCOPED_TRACE(EnumName(type));
        completions = 0;
        tutorials->Play(DragTutorialParams{DragDirection::Horizontal, type, count, "Like this"});
        // Nothing is touched for four seconds, so a tutorial that ended by itself would be caught
        // here.
        StepSeconds(4);
        EXPECT_TRUE(Shows("Like this"));

        driver->Tap(middle);
        // A tap completes Tap and also Hold, while Drag and Swirl wait for the movement below.
        // After that the count is 1 for all four, so the first two must not complete twice.
        EXPECT_EQ(completions, type == Tap || type == Hold ? 1 : 0);
        driver->Drag(middle, middle + Vec2{100, 0}, 0.2);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Shows("Like this"));

        tutorials->Play(TutorialParams{Tap});
        EXPECT_FALSE(Shows("TAP")) << "a completed tutorial stays the active one";
        tutorials->StopActiveTutorial();
    }
}

TEST_F(TutorialTest, AReversedDragStartsAtTheEndOfItsPath) {
    // The final true reverses the path, so the hand begins at "North" and moves down.
    tutorials->Play(DragTutorialParams{DragDirection::Vertical, TutorialType::Drag, {}, "", 1, true});
    const Ref<SceneObject> hand = tutorials->Object().Find("Drag/Hand");
    const float start = hand->Position().y;
    EXPECT_NEAR(start, tutorials->Object().Find("North")->Position().y, 0.01f);
    StepSeconds(0.5);
    EXPECT_LT(hand->Position().y, start);
    EXPECT_TRUE(Shows("DRAG"));
}

TEST_F(TutorialTest, HintsShowOnlyTheirOwnSpotsUntilTheyAreStopped) {
    // Three spots come before one, so elements left over from the first pass would show up in the
    // second count.
    for (const std::size_t spots : {3u, 1u}) {
        completions = 0;
        tutorials->Play(HintTutorialParams{std::vector<Vec3>(spots, Vec3{0}), count});
        driver->Tap(middle);
        EXPECT_EQ(tutorials->Object().GetAllInChildren<HintElement>().size(), spots);
        // Stopping does not call back at once; the completion arrives with the next step.
        tutorials->StopActiveTutorial();
        EXPECT_EQ(completions, 0);
        Step();
        EXPECT_EQ(completions, 1);
    }

    tutorials->Play(TutorialParams{TutorialType::Hint, count});
    Step();
    // The last pass of the loop left the count at 1, so this adds exactly one.
    EXPECT_EQ(completions, 2) << "without points it ends at once";
}

}  // namespace
}  // namespace game
