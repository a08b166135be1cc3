/*
 * Plays taps and drags through the driver and checks what buttons, scroll views and sliders make
 * of them, and what ScreenContents reports as readable and pressable. Most tests put up a button
 * with ShowButton, whose clicks are counted in the fixture. Objects are laid out by a Step before
 * the pointer reaches them, since a press is matched against where they stand on the screen.
 */
#include "engine/ui/screen_contents.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

// Lies on a button that ShowButton puts straight on the canvas.
constexpr Vec2 Middle{360, 640};
constexpr Vec2 Corner{5, 5};

// Writes down the events as words in the order in which they arrive, so that a whole gesture can
// be compared with one string.
class PointerLog : public Component, public IPointerHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class PointerTest : public CanvasTest {
protected:
    // The handler is subscribed in the fixture's name, and several buttons may add to the same
    // count.
    Ref<SceneObject> ShowButton(Ref<SceneObject> parent) {
        const auto button = Spawn(R"({"name": "Go", "extends": "widgets/button", "with": {"text": "START"}})", parent);
        button->Get<Button>()->Clicked.Subscribe(this, [this] { ++clicks; });
        Step();
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheSameObject) {
    const auto log = ShowButton(canvas)->Add<PointerLog>();
    driver->Tap(Middle);
    // There is no exit, as the pointer stays on the button after the tap. That is why the next
    // drag begins with down and not with enter.
    EXPECT_EQ(std::exchange(log->heard, ""), "enter down up click ");
    driver->Drag(Middle, Corner, 0.2);
    // The release outside still reaches the object that was pressed, but makes no click. In the
    // drag after this one the press falls elsewhere, so the button hears just the enter.
    EXPECT_EQ(std::exchange(log->heard, ""), "down exit up ");
    driver->Drag(Corner, Middle, 0.2);
    EXPECT_EQ(log->heard, "enter ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OnlyWhatIsReallyInFrontStopsAPress) {
    // The flag tells whether the cover keeps the tap from the button. A clear colour or a dead
    // button still stops it, while zero scale, a lower sorting order or a group with zero alpha
    // lets it through. A mask of 50 at 100, 100 from the centre does not contain the middle, so
    // its backdrop is cut away there, whereas a cutout image catches presses precisely outside its
    // mask.
    const std::pair<std::string, bool> covers[] = {
        {R"({"extends": "widgets/backdrop"})", true},
        {R"({"extends": "widgets/backdrop", "with": {"color": "clear"}})", true},
        {R"({"extends": "widgets/button", "components": {"Button": {"interactable": false}}})", true},
        {R"({"extends": "widgets/icon", "with": {"sprite": "icons/hand"}})", false},
        {R"({"extends": "widgets/backdrop", "scale": 0})", false},
        {R"({"extends": "widgets/backdrop", "components": {"Canvas": {"sortingOrder": -1}}})", false},
        {R"({"components": {"CanvasGroup": {"alpha": 0}}, "children": [{"extends": "widgets/backdrop"}]})", false},
        {R"({"extends": "widgets/backdrop", "components": {"CanvasGroup": {"blocksRaycasts": false}}})", false},
        {R"({"components": {"RectTransform": {"position": 100, "size": 50}, "Mask": {}},
             "children": [{"extends": "widgets/backdrop", "scale": 50}]})",
         false},
        {R"({"components": {"RectTransform": {"size": 50}, "Mask": {}},
             "children": [{"scale": 50, "components": {"CutoutMaskImage": {"raycastTarget": true}}}]})",
         false},
        {R"({"components": {"RectTransform": {"position": 100, "size": 50}, "Mask": {}},
             "children": [{"scale": 50, "components": {"CutoutMaskImage": {"raycastTarget": true}}}]})",
         true},
    };
    ShowButton(canvas);
    for (const auto& [json, stops] : covers) {
        clicks = 0;
        const auto cover = Show(json);
        driver->Tap(Middle);
        EXPECT_EQ(clicks, stops ? 0 : 1) << json;
        // A cover left standing could stop the taps of the next round.
        cover->Destroy();
    }
}

TEST_F(PointerTest, AButtonIsDeadWhileItOrItsGroupIsNotInteractable) {
    const auto group = canvas->Add<CanvasGroup>();
    const auto button = ShowButton(canvas)->Get<Button>();
    // One flag at a time is off and then set back, so either alone must be enough to kill the
    // button.
    for (bool* flag : {&group->interactable, &button->interactable}) {
        *flag = false;
        driver->Tap(Middle);
        EXPECT_TRUE(ScreenContents::Read().pressables.empty());
        *flag = true;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AButtonWorksAfterBeingHiddenAndWhilePausedAndMayDestroyItself) {
    const auto button = ShowButton(canvas);
    button->SetActive(false);
    driver->Tap(Middle);
    button->SetActive(true);
    // The button is destroyed from within its own event, after the counting handler subscribed
    // earlier. The count of 1 thus comes from the first tap after it is shown again; the tap while
    // hidden and the last one find no button.
    button->Get<Button>()->Clicked.Subscribe(this, [button] { button->Destroy(); });
    world->SetPaused(true);
    driver->Tap(Middle);
    driver->Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonThatIsOnlyForTapsIgnoresASwipeThatComesBackToIt) {
    // Three thresholds make a swipe, and half a threshold is still a tap.
    const Vec2 aside{EventSystem::DragThreshold() * 3.f, 0};
    const Vec2 jitter{EventSystem::DragThreshold() / 2.f, 0};
    const auto button = ShowButton(canvas)->Get<Button>();
    for (const bool tapOnly : {false, true}) {
        button->tapOnly = tapOnly;
        clicks = 0;
        driver->Tap(Middle);
        driver->Drag(Middle, Middle + jitter, 0.1);
        driver->Press(Middle);
        driver->MoveTo(Middle - aside, 0.1);
        driver->MoveTo(Middle, 0.1);
        driver->Release();
        // The tap and the jitter count in both modes. The swipe out and back ends on the button
        // where it began, so it counts as a click unless tapOnly is set.
        EXPECT_EQ(clicks, tapOnly ? 2 : 3) << tapOnly;
    }
}

TEST_F(PointerTest, ADragOnAButtonInAScrollViewScrollsGlidesAndSpringsBack) {
    const auto view = Show(R"({"extends": "widgets/scroll_view", "with": {"margin": [0, 540, 0, 540], "spacing": 4}})")
                          ->Get<ScrollView>();
    for (int i = 0; i < 10; ++i) ShowButton(canvas->Find("Items"));
    // The margins leave a view 200 high, from 540 to 740. Ten buttons of 96 with nine gaps of 4
    // make 996, and 996 - 200 = 796.
    EXPECT_FLOAT_EQ(view->MaxOffset(), 796);
    // The fourth button spans 344 to 440 in the list, so it lies under this tap, but below the
    // view's lower edge.
    driver->Tap({360, 400});
    EXPECT_EQ(clicks, 0) << "a button that is scrolled out of view was pressed";

    driver->Drag({360, 660}, {360, 720}, 0.2);
    const float released = view->Offset();
    StepSeconds(3);
    // After the release the list glides on by more than 30 and must come to a full stop.
    EXPECT_GT(view->Offset(), released + 30);
    EXPECT_EQ(view->Velocity(), 0);

    driver->Press({360, 700});
    // Pulling down by 600 goes past the start of the list, which makes the offset negative until
    // the release lets it spring back.
    driver->MoveTo({360, 100}, 0.3);
    EXPECT_LT(view->Offset(), -20);
    driver->Release();
    StepSeconds(1);
    EXPECT_EQ(view->VerticalPosition(), 1);
    EXPECT_NEAR(view->Offset(), 0, 1e-3f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, OnlyAnInteractableSliderFollowsThePointer) {
    const auto slider =
        Show(R"({"extends": "widgets/progress_bar", "with": {"size": [400, 40], "maxValue": 8}})")->Get<Slider>();
    // The bar's slider starts out not interactable; otherwise this tap would set it to half of 8.
    driver->Tap(Middle);
    EXPECT_EQ(slider->Value(), 0);
    slider->interactable = true;
    // The bar runs from 160 to 560, so x = 460 is (460 - 160) / 400 = 0.75 of it, or 6 of 8. The
    // drag ends far below the bar, and the slider follows x all the same.
    driver->Drag(Middle, {460, 0}, 0.2);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    EXPECT_FLOAT_EQ(Find<Image>("Fill")->FillAmount(), 0.75f);
}

TEST_F(PointerTest, TheScreensContentsAreWhatAPlayerCanReadAndReach) {
    ShowButton(canvas);
    EXPECT_TRUE(ScreenContents::Read().FindPressable("START"));

    Show(
        R"({"extends": "widgets/popup", "with": {"title": "<color=gold>WELL DONE"}, "overrides": {"Body": {"children": [
        {"name": "Take", "extends": "widgets/button", "with": {"text": "CLAIM"}},
        {"extends": "widgets/text", "with": {"text": "Off screen", "at": [0, 2000]}}]}}})");
    const ScreenContents contents = ScreenContents::Read();

    // Stops the test here if the count is wrong, because the next lines index the first element.
    // The popup covers START, so just its own button may be left.
    ASSERT_EQ(contents.pressables.size(), 1u);
    EXPECT_EQ(contents.pressables[0].name, "Take");
    EXPECT_EQ(contents.pressables[0].label, "CLAIM");
    EXPECT_TRUE(contents.Shows("WELL DONE"));
    for (const char* hidden : {"START", "Off screen", "<color"}) EXPECT_FALSE(contents.Shows(hidden)) << hidden;
}

TEST_F(PointerTest, TheWorldsTextsAreReadWhereTheCameraShowsThem) {
    Spawn(R"({"components": {"Camera": {"cullingMask": ["Default"], "farClip": 200}}})");
    const auto place = [&](std::string_view text, Vec3 position, std::string_view layer = "Default") {
        // Braces of the JSON are doubled because fmt reads single ones as placeholders.
        Spawn(fmt::format(R"({{"extends": "widgets/world_text", "with": {{"text": "{}"}}, "layer": "{}",
                              "position": [{}, {}, {}]}})",
                          text, layer, position.x, position.y, position.z));
    };
    place("AHEAD", {0, 0, 10});
    place("BEHIND", {0, 0, -10});
    place("ASIDE", {30, 0, 10});
    // Still nearer than the far clip of 200, so the clip is not what keeps it out of the list.
    place("SPECK", {0, 0, 190});
    place("UNFILMED", {0, -2, 10}, "UI");
    // A canvas of 300 by 100 at scale 0.01 is a sign of 3 by 1 units, placed higher than AHEAD so
    // that it is read first.
    Spawn(R"({"layer": "Default", "position": [0, 3, 10], "scale": 0.01,
              "components": {"Canvas": {"world": true}, "RectTransform": {"size": [300, 100]}},
              "children": [{"extends": "widgets/text", "with": {"text": "ON A SIGN", "fontSize": 60}}]})");
    Step();

    const ScreenContents screen = ScreenContents::Read();
    std::vector<std::string> read;
    for (const ScreenContents::Label& label : screen.texts) {
        if (label.inWorld) read.push_back(label.text);
    }
    EXPECT_THAT(read, testing::ElementsAre("ON A SIGN", "AHEAD")) << "top to bottom, and only what can be seen";
    // The screen's own canvas is empty here, so the index is the same as in the list of world
    // texts.
    const ScreenContents::Label& ahead = screen.texts[1];
    EXPECT_NEAR(ahead.rect.Center().x, Middle.x, 1);
    EXPECT_NEAR(ahead.rect.Center().y, Middle.y, 10);
    EXPECT_FALSE(ahead.covered);

    Show(R"({"extends": "widgets/backdrop"})");
    EXPECT_FALSE(ScreenContents::Read().Shows("AHEAD")) << "a screen's panel hides the world";
}

}  // namespace
}  // namespace engine
