#include "framework/services/floating_text.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "tests/support/game_fixture.h"

namespace framework {
namespace {

class FloatingTextTest : public game::GameTest {
protected:
    static constexpr Vec3 Where{2, -1, 10};

    /// The first element of the pool plays first.
    SceneObject& Element() { return texts.Object().Child(0); }
    Text& Label() { return *Element().GetInChildren<Text>(Inactive::Include); }
    Image& Icon() { return *Element().GetInChildren<Image>(Inactive::Include); }

    Camera& camera = *Spawn<Camera>(R"({"components": {"Camera": {}}})");
    FloatingTextController& texts = *Spawn<FloatingTextController>("services/floating_texts");
};

TEST_F(FloatingTextTest, RisesFromItsScreenPoint) {
    const Vec2 start{camera.WorldToScreenPoint(Where + axis::Up)};
    texts.PlayAnimation("+25", Where, {}, LoadAsset<Sprite>("icons/money"));
    EXPECT_LT(Distance(Vec2{Element().Position()}, start), 0.5f);
    EXPECT_TRUE(Icon().Object().IsActive());

    StepSeconds(0.97);
    EXPECT_LT(Distance(Vec2{Element().Position()}, start + Vec2{0, 300 * Canvas::ScaleFactor()}), 1.5f);
    EXPECT_LT(Label().color.a, 0.2f);

    StepSeconds(0.1);
    EXPECT_FALSE(Label().Object().IsActive() || Icon().Object().IsActive());
    EXPECT_EQ(Label().color.a + Icon().color.a, 2);
    EXPECT_EQ(Element().LocalScale(), Vec3{1});
}

TEST_F(FloatingTextTest, ALateFadeHoldsTheTextAndSwellsAfterTheRise) {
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
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 11; ++i) texts.PlayAnimation("+1", Where, {});
        StepSeconds(1.1);
        EXPECT_EQ(texts.Object().ChildCount(), 11);
    }
}

}  // namespace
}  // namespace framework
