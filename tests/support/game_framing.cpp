/*
 * Measures where objects fall in a camera's picture, how they are turned towards it, and how far
 * they are from a point. Boxes are gathered from enabled meshes only, and angles come from dot
 * products of unit vectors, given in degrees.
 */
#include "tests/support/game_framing.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace game::framing {

Bounds PictureBox(const SceneObject& object, const Camera& camera) {
    Bounds picture;
    for (const auto& mesh : object.GetAllInChildren<MeshRenderer>()) {
        if (!mesh->IsEnabled()) continue;
        const Mat4 matrix = mesh->Object().Matrix();
        for (const Vec3& corner : mesh->LocalBounds().Corners()) {
            // Viewport coordinates run from 0 to 1 across the picture, so x = 0.5 in a picture
            // 1000 pixels wide becomes 500. Depth is multiplied by 1 and stays as it is.
            picture.Add(camera.WorldToViewportPoint(Vec3{matrix * Vec4{corner, 1}}) * Vec3{camera.PixelSize(), 1});
        }
    }
    return picture;
}

Rect PictureRect(const SceneObject& object, const Camera& camera) {
    const Bounds picture = PictureBox(object, camera);
    return {Vec2{picture.min}, Vec2{picture.max}};
}

Rect WholePicture(const Camera& camera) {
    return {Vec2{0}, camera.PixelSize()};
}

bool Overlap(const Rect& a, const Rect& b) {
    // An empty rectangle overlaps nothing, wherever it lies.
    return !a.IsEmpty() && !b.IsEmpty() && !a.Intersection(b).IsEmpty();
}

bool Within(const Rect& inner, const Rect& outer) {
    // Edges may touch, so a rectangle lies within itself.
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

float TurnFromSideOn(const SceneObject& gun, const Camera& camera) {
    const Vec3 barrel = gun.Rotation() * Vec3{0, 0, 1};
    const Vec3 sight = camera.Object().Rotation() * Vec3{0, 0, 1};
    // The dot product is the sine of the angle between barrel and picture plane: 0.5 gives 30
    // degrees. Without the sign, pointing at the camera and away from it count the same.
    return std::asin(std::abs(glm::dot(barrel, sight))) * RadToDeg;
}

bool PointsRight(const SceneObject& gun, const Camera& camera) {
    return glm::dot(gun.Rotation() * Vec3{0, 0, 1}, camera.Object().Rotation() * Vec3{1, 0, 0}) > 0;
}

float TurnFromFacing(const SceneObject& object, Vec3 face, const Camera& camera) {
    // Height is dropped, so only the heading counts. A direction straight up or down has no
    // heading and cannot be normalized.
    const auto level = [](Vec3 direction) { return glm::normalize(Vec2{direction.x, direction.z}); };
    const Vec2 looks = level(object.Rotation() * face);
    const Vec2 toCamera = level(camera.Object().Position() - object.Position());
    // Rounding can carry the product just past 1, where acos would give no number.
    return std::acos(std::clamp(glm::dot(looks, toCamera), -1.f, 1.f)) * RadToDeg;
}

float DistanceTo(const SceneObject& object, Vec3 point) {
    Bounds box;
    for (const auto& mesh : object.GetAllInChildren<MeshRenderer>()) {
        if (mesh->IsEnabled()) box.Add(mesh->WorldBounds());
    }
    for (const auto& text : object.GetAllInChildren<Text>()) {
        if (text->IsEnabled()) box.Add(RectTransform::Of(text->Object()).Transformed(text->Object().Matrix()));
    }
    // Clamping gives the point of the box nearest to the given one. For a box from 0 to 2 on each
    // axis, (5, 1, 1) becomes (2, 1, 1), a distance of 3, and a point inside gives 0.
    return glm::length(point - glm::clamp(point, box.min, box.max));
}

}  // namespace game::framing
