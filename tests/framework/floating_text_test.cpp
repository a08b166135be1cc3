/*
 * Plays floating texts through the controller, steps the game and reads the pooled elements'
 * place, alpha, scale and bounds as a player would see them. Distances are compared in screen
 * pixels, so lengths given in canvas units are multiplied by Canvas::ScaleFactor(). Single texts
 * are checked at chosen moments, while the tests of overlaps and margins look at every frame. An
 * element goes back to the pool when its text ends, so its state after that matters as much as its
 * state during play.
 */
#include "framework/services/floating_text.h"

#include <map>
#include <set>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/game_fixture.h"

namespace framework {
namespace {

class FloatingTextTest : public game::GameTest {
protected:
    static constexpr Vec3 Where{2, -3, 10};  ///< Low enough that a whole rise stays under the top bar.

    /// The first element of the pool plays first.
    SceneObject& Element() { return texts.Object().Child(0); }
    // Inactive objects are included because the label and icon are switched off after a play, and
    // the tests still look at them then.
    Text& Label() { return *Element().GetInChildren<Text>(Inactive::Include); }
    Image& Icon() { return *Element().GetInChildren<Image>(Inactive::Include); }

    // Members are built in the order they are declared, so the camera is there before the
    // controller is spawned.
    Camera& camera = *Spawn<Camera>(R"({"components": {"Camera": {}}})");
    FloatingTextController& texts = *Spawn<FloatingTextController>("services/floating_texts");
};

TEST_F(FloatingTextTest, RisesFromItsScreenPoint) {
    // A text starts one unit above the point it is given, hence the added axis::Up.
    const Vec2 start{camera.WorldToScreenPoint(Where + axis::Up)};
    texts.PlayAnimation("+25", Where, {}, LoadAsset<Sprite>("icons/money"));
    EXPECT_LT(Distance(Vec2{Element().Position()}, start), 0.5f);
    EXPECT_TRUE(Icon().Object().IsActive());

    StepSeconds(0.97);
    // The rise must be as good as done by now: at an even pace over one second, the text would
    // still be 9 of its 300 units short.
    EXPECT_LT(Distance(Vec2{Element().Position()}, start + Vec2{0, 300 * Canvas::ScaleFactor()}), 1.5f);
    EXPECT_LT(Label().color.a, 0.2f);

    StepSeconds(0.1);
    EXPECT_FALSE(Label().Object().IsActive() || Icon().Object().IsActive());
    // Both alphas are back at 1 and the scale is too, so the next text to use this element does
    // not start faded or swollen.
    EXPECT_EQ(Label().color.a + Icon().color.a, 2);
    EXPECT_EQ(Element().LocalScale(), Vec3{1});
}

TEST_F(FloatingTextTest, ATextFromHighUpStopsUnderTheTopBar) {
    // Three units higher than in the other tests, so a full rise of 300 would take the text past
    // the bar.
    texts.PlayAnimation("NEW GUN!", Where + Vec3{0, 3, 0}, {}, {}, 1, 300);
    const float topBar = Screen::Height() - 340 * Canvas::ScaleFactor();
    float highest = 0;
    // At 60 frames a second this ends just before the text's one second does.
    for (int frame = 0; frame < 55; ++frame) {
        // y grows upwards, so max.y is the text's upper edge.
        highest = std::max(highest, RectTransform::WorldRectOf(Label().Object()).max.y);
        Step();
    }
    EXPECT_LE(highest, topBar + 1);
    EXPECT_GT(highest, topBar - 20) << "it rises as far as there is room";
}

TEST_F(FloatingTextTest, ALateFadeHoldsTheTextAndSwellsAfterTheRise) {
    // The text is still opaque at 0.95 s and nearly gone at 1.95 s, with its scale unchanged. The
    // scale has reached 1.2 at 2.95 s, and the label is off at 3.05 s.
    texts.PlayAnimation("NEW GUN!", Where, {}, {}, 2, 300, true);
    StepSeconds(0.95);
    EXPECT_FALSE(Icon().Object().IsActive());
    EXPECT_EQ(Label().color.a, 1);
    StepSeconds(1);
    EXPECT_LT(Label().color.a, 0.2f);
    EXPECT_EQ(Element().LocalScale(), Vec3{1});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Element().LocalScale().x, 1.2f);
    StepSeconds(0.1);
    EXPECT_FALSE(Label().Object().IsActive());
}

TEST_F(FloatingTextTest, ThePoolGrowsOnlyAsFarAsNeeded) {
    // The second burst must find the 11 elements of the first free again; if they were not handed
    // back, the count would go past 11.
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 11; ++i) texts.PlayAnimation("+1", Where, {});
        StepSeconds(2.1);  // Those that found no room waited up to a second.
        EXPECT_EQ(texts.Object().ChildCount(), 11);
    }
}

TEST_F(FloatingTextTest, TextsThatWouldMeetKeepApartAndEachIsSeenSoon) {
    // A gate's bonus rises fast and far; an ability's name slowly, and it holds; both start over the guns.
    const auto bonus = [this](const char* text) { return [this, text] { texts.PlayAnimation(text, Where, {}); }; };
    // Returns a function rather than playing at once, so that the cases can be listed as data and
    // played later in the loop.
    const auto name = [this](const char* text) {
        return [this, text] { texts.PlayAnimation(text, Where, {}, {}, 1, 100, true); };
    };
    const struct {
        const char* what;
        std::vector<std::function<void()>> plays;
        std::vector<std::string> shown;
    } cases[] = {
        {"a bonus, then a name", {bonus("+4.1 POWER!"), name("Ice")}, {"+4.1 POWER!", "Ice"}},
        {"a name, then a bonus", {name("Fire"), bonus("+2 RANGE!")}, {"Fire", "+2 RANGE!"}},
        {"a burst of money", {bonus("+4"), bonus("+5"), bonus("+6"), bonus("+7")}, {"+4", "+5", "+6", "+7"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        for (const auto& play : each.plays) play();
        std::map<std::string, int> firstSeen;
        std::set<std::string> overlaps;
        for (int frame = 0; frame < 150; ++frame) {
            std::vector<std::pair<std::string, Rect>> seen;
            for (const auto& text : texts.Object().GetAllInChildren<Text>()) {
                // A transparent text counts as unseen, so one that waits for room is neither an
                // overlap nor a first sighting.
                if (text->color.a <= 0) continue;
                seen.emplace_back(text->GetText(), RectTransform::WorldRectOf(text->Object()));
                // try_emplace leaves an existing entry alone, so the first frame is the one kept.
                firstSeen.try_emplace(text->GetText(), frame);
            }
            for (std::size_t a = 0; a < seen.size(); ++a) {
                // Starting after a compares each pair once and no text with itself.
                for (std::size_t b = a + 1; b < seen.size(); ++b) {
                    if (!seen[a].second.Intersection(seen[b].second).IsEmpty()) {
                        overlaps.insert(seen[a].first + " and " + seen[b].first);
                    }
                }
            }
            Step();
        }
        EXPECT_THAT(overlaps, testing::IsEmpty());
        for (const std::string& text : each.shown) {
            // Checked first because operator[] would add a missing text with frame 0, and the
            // limit below would then pass.
            ASSERT_TRUE(firstSeen.contains(text)) << text;
            EXPECT_LE(firstSeen[text], 60) << text << ": waited longer than a second";
        }
        // Lets what is still playing run out before the next case, which uses the same pool.
        StepSeconds(1);
    }
}

TEST_F(FloatingTextTest, ATextOverTheSideOfTheLaneKeepsAMarginFromTheScreensEdgeAtEverySize) {
    constexpr float Margin = 8;  ///< Canvas units.
    for (const Vec2& size : {Vec2{400, 1000}, Vec2{540, 1260}, Vec2{768, 1024}}) {
        Screen::SetSize(size);
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{}x{}, side {}", size.x, size.y, side));
            texts.PlayAnimation("+10.4 POWER!", Where + Vec3{side * 30, 0, 0}, {}, LoadAsset<Sprite>("icons/money"));
            texts.PlayAnimation("Rocket", Where + Vec3{side * 30, -2, 0}, {}, {}, 1, 100, true);
            // The bounds start inside out, so the first visible graphic sets both. If nothing is
            // seen, left stays above right and the assertion below fails, where the margin checks
            // alone would have passed.
            float left = HUGE_VALF, right = -HUGE_VALF;
            // Step is in the loop's increment, so the starting position is measured as well.
            for (int frame = 0; frame < 130; ++frame, Step()) {
                for (const auto& graphic : texts.Object().GetAllInChildren<Graphic>()) {
                    if (graphic->color.a <= 0) continue;
                    const Rect seen = RectTransform::WorldRectOf(graphic->Object());
                    left = std::min(left, seen.min.x);
                    right = std::max(right, seen.max.x);
                }
            }
            ASSERT_LT(left, right) << "nothing was seen";
            EXPECT_GE(left, Margin * Canvas::ScaleFactor());
            EXPECT_LE(right, Screen::Width() - Margin * Canvas::ScaleFactor());
        }
    }
}

}  // namespace
}  // namespace framework
