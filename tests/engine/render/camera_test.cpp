/*
 * Holds the camera's conversions between world and screen against its own matrices, and checks
 * which camera counts as the main one. The first test takes one point to the screen and back by
 * several routes, in perspective and orthographic, and the routes have to agree.
 */
#include "engine/render/camera.h"

#include "engine/scene/screen.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, PointsAndRaysAgreeWithWhatIsDrawn) {
    Screen::SetSize({540, 960});
    const auto camera =
        Spawn<Camera>(R"({"position": [1, 6, -8], "rotation": [25, 10, 0], "components": {"Camera": {}}})");
    const Vec3 point{3, 1, 4};

    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4{point, 1};
        // Dividing by w gives -1 to 1 across the picture, and this maps it to pixels: 0 lands on
        // 270 of 540.
        EXPECT_LT(Distance(Vec2{onScreen}, (Vec2{clip} / clip.w + 1.f) / 2.f * Screen::Size()), 0.01f);
        // The way back works because the screen point keeps its depth in z.
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);

        const Ray ray = camera->ScreenPointToRay(onScreen);
        // An orthographic ray starts at its own pixel and not at one common eye, so the distance
        // is taken from the ray's origin.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 0.001f);
    }
    // The point is behind the camera, which shows as a negative depth.
    EXPECT_LT(camera->WorldToViewportPoint({0, 6, -20}).z, 0);
}

TEST_F(CameraTest, MainIsTheTaggedOneOrElseOneThatDrawsToTheScreen) {
    Spawn(R"({"components": {"Camera": {"targetTexture": {"width": 64, "height": 64}}}})");
    // A camera that draws into a texture does not stand in as the main one.
    EXPECT_FALSE(Camera::Main());

    const auto plain = Spawn<Camera>(R"({"components": {"Camera": {}}})");
    const auto tagged = Spawn<Camera>(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), plain);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), tagged);
}

}  // namespace
}  // namespace engine
