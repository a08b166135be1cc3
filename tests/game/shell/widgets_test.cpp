/*
 * Tests the small widgets on their own: the pressable button, the health bar, content that reveals
 * itself and the loading bar. The button tests write each sound and click into one string, so a
 * single comparison checks number and order together. The rest step the world for a set time and
 * compare a fill, an alpha or a width with the value that time should give.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"
#include "game/shell/widgets/button_element_controller.h"
#include "game/shell/widgets/progress_bar_controller.h"
#include "game/shell/widgets/small_content_element.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class WidgetTest : public GameTest {
protected:
    Ref<SceneObject> canvas = Spawn(R"({ "components": { "Canvas": {} } })");
};

class PressableTest : public WidgetTest {
protected:
    PressableTest() {
        // The members are initialised before this body runs, so the button already exists on its
        // canvas when the services appear and the subscriptions are made.
        Spawn("services/framework");
        AudioSource::Played.Subscribe(this, [this] { heard += "sound "; });
        button->Connect({this, [this] { heard += "click "; }});
        button->Open();
        Step();
    }

    void HoldDown() {
        driver->Press(middle);
        // Long enough for the surface to sink all the way, which is when the sound is heard.
        StepSeconds(0.2);
    }
    float Height() const { return button->Object().Find("Surface")->LocalPosition().y; }

    Ref<ButtonElementController> button = Spawn<ButtonElementController>("widgets/pressable", canvas);
    const Vec2 middle = playtest::Driver::At(0.5f, 0.5f);
    std::string heard;
};

TEST_F(PressableTest, EvenTheShortestTapSinksFullyBeforeItClicks) {
    // Game time stands still, so the button has to move on real time, as it must on a paused
    // screen.
    Time::SetScale(0);
    driver->Tap(middle);
    EXPECT_EQ(heard, "");
    StepSeconds(0.3);
    EXPECT_EQ(heard, "sound click ");
}

TEST_F(PressableTest, StaysDownWhileHeldAndClicksWhenThePointerLeaves) {
    const float rest = Height();
    HoldDown();
    EXPECT_LT(Height(), rest);
    EXPECT_EQ(heard, "sound ");
    // Moving to the corner leaves the button, which counts as letting go and so still clicks.
    driver->MoveTo({1, 1});
    StepSeconds(0.2);
    EXPECT_EQ(heard, "sound click ");
    EXPECT_EQ(Height(), rest);
}

TEST_F(PressableTest, APressDuringTheRiseCountsToo) {
    HoldDown();
    driver->Release();
    // Presses again without a pause, while the surface is still on its way up.
    HoldDown();
    driver->Release();
    EXPECT_EQ(heard, "sound click sound click ");
}

TEST_F(PressableTest, DoesNotClickWhenItIsSwitchedOffOrClosedUnderTheFinger) {
    const float rest = Height();
    HoldDown();
    // Switched off under the finger, the button rises without a click, and the next press is
    // ignored entirely. So this half adds one "sound " and the closing below adds the other.
    button->SetInteractable(false);
    driver->Release();
    HoldDown();
    driver->Release();
    EXPECT_EQ(Height(), rest);

    button->SetInteractable(true);
    HoldDown();
    button->Close();
    driver->Release();
    // Reopening would bring out a click that the closed button had kept pending.
    button->Open();
    StepSeconds(0.3);
    EXPECT_EQ(heard, "sound sound ");
    EXPECT_EQ(Height(), rest);
}

TEST_F(PressableTest, OneThatIsOnlyForTapsDoesNotClickWhenTheFingerStraysOrLeaves) {
    button->tapOnly = true;
    // Three times the drag threshold is clearly a stray, and coming back to the middle does not
    // make it a tap again.
    const Vec2 aside{EventSystem::DragThreshold() * 3.f, 0};
    driver->Press(middle);
    driver->MoveTo(middle + aside, 0.1);
    driver->MoveTo(middle, 0.1);
    driver->Release();
    HoldDown();
    driver->MoveTo({1, 1});
    driver->Release();
    StepSeconds(0.3);
    EXPECT_EQ(heard, "sound sound ");

    // The refused presses leave nothing behind, so an ordinary tap clicks as usual.
    driver->Tap(middle);
    StepSeconds(0.3);
    EXPECT_EQ(heard, "sound sound sound click ");
}

TEST_F(WidgetTest, TheHealthBarClosesTwoFifthsOfTheGapEachStepWhileOpen) {
    const auto bar = Spawn<ProgressBarController>("widgets/health_bar");
    const Ref<Image> fill = bar->Object().Find("Fill")->Get<Image>();
    bar->UpdateProgressValue(0.5f);
    StepSeconds(0.1);
    // A closed bar remembers its new value but does not move yet.
    EXPECT_EQ(fill->FillAmount(), 1);
    bar->Open();
    ASSERT_TRUE(StepUntil([&] { return fill->FillAmount() < 1; }));
    // The wait ends at the first change: the gap is 0.5, two fifths of it are 0.2, and 1 - 0.2 =
    // 0.8.
    EXPECT_NEAR(fill->FillAmount(), 0.8f, 1e-5f);
}

TEST_F(WidgetTest, ContentThatIsDisabledDuringItsRevealHidesAndDoesNotCallBack) {
    const auto content = Spawn<SmallContentElement>(
        R"({ "components": { "CanvasGroup": {}, "SmallContentElement": { "canvasGroup": "." } } })", canvas);
    // A reference to the live field, so each check below reads the current alpha.
    const float& alpha = content->Object().Get<CanvasGroup>()->alpha;
    int reveals = 0;
    content->Initialize();
    content->OnOpened({this, [&] { ++reveals; }});
    // The argument is a delay: at 0.45 seconds nothing shows yet, and at 0.6 the reveal is under
    // way.
    content->Open(0.5f);
    StepSeconds(0.45);
    EXPECT_EQ(alpha, 0);
    StepSeconds(0.15);
    EXPECT_GT(alpha, 0);

    content->SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(alpha, 0);
    content->SetEnabled(true);
    content->Open();
    StepSeconds(0.3);
    EXPECT_EQ(alpha, 1);
    // The callback set before the first opening still applies to the second. One call in total
    // means that the interrupted reveal made none.
    EXPECT_EQ(reveals, 1);
}

TEST_F(WidgetTest, TheSelfRunningLoadingBarFillsAndThenLeaves) {
    const auto element = Spawn(R"({
        "components": { "CanvasGroup": {}, "LoadingScreenElement": { "rectTransform": "Bar" } },
        "children": [{ "name": "Bar", "components": { "RectTransform": { "size": [300, 20] } } }] })",
                               canvas);
    StepSeconds(0.75);
    // Half of the 300 after 0.75 seconds, so the bar fills in about 1.5. The tolerance of 8 allows
    // for 0.04 seconds of filling.
    EXPECT_NEAR(element->Find("Bar")->Get<RectTransform>()->Width(), 150, 8);
    StepSeconds(1.35);
    EXPECT_FALSE(element->IsActive());
}

}  // namespace
}  // namespace game
