#include "game/merge/grid/board_framing.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/shell/flow/camera_controller.h"

namespace game {

namespace {

/// Each step takes the camera most of the way; perspective keeps the first ones from landing exactly.
constexpr int FitSteps = 12;

}  // namespace

void BoardFraming::Describe(Type<BoardFraming>& type) {
    type.Required("board", &BoardFraming::board)
        .Field("top", &BoardFraming::top)
        .Field("bottom", &BoardFraming::bottom)
        .Field("margin", &BoardFraming::margin)
        .Field("edgeButtons", &BoardFraming::edgeButtons);
}

std::vector<Vec3> BoardFraming::Corners() const {
    std::vector<Vec3> corners;
    for (const auto& renderer : board) {
        const Bounds box = renderer->LocalBounds();
        const Mat4& toWorld = renderer->Object().Matrix();
        for (const Vec3& local : box.Corners()) corners.push_back(Vec3{toWorld * Vec4{local, 1}});
    }
    return corners;
}

void BoardFraming::OnLateFrame() {
    const Ref<VirtualCamera> camera = CameraController::Instance()->GetVirtualCamera(CameraType::MergeAreaCamera);
    if (!camera || !camera->follow) return;
    const auto follow = camera->Object().Get<FollowOffset>();
    const Vec3 anchor = camera->follow->Position() * follow->tracking;

    // Canvas units about the middle of the screen, y up.
    const Vec2 half = Canvas::ScreenSize() * 0.5f;
    const auto room = [&](float fromTop, float side) {
        return Rect{{-half.x + side, half.y - bottom}, {half.x - side, half.y - fromTop}};
    };
    const std::vector<Vec3> corners = Corners();
    const Quat rotation = camera->Object().Rotation();
    const Vec3 from = anchor + follow->offset;
    // Narrower than the screen, between the edge buttons; or as wide as it is, below them.
    const Framed between = Fit(corners, from, rotation, camera->fieldOfView, room(top, edgeButtons.x + margin));
    const Framed below = Fit(corners, from, rotation, camera->fieldOfView, room(edgeButtons.y, margin));
    const Framed& larger = between.distance <= below.distance ? between : below;
    follow->offset = larger.position - anchor;
}

BoardFraming::Framed BoardFraming::Fit(const std::vector<Vec3>& corners, Vec3 from, Quat rotation, float fieldOfView,
                                       Rect room) const {
    // A point at depth d and height h in the camera's view lies h / d * unitsAtDepthOne canvas units above the middle.
    const float unitsAtDepthOne = Canvas::ReferenceHeight / 2 / std::tan(fieldOfView * DegToRad / 2);
    const Quat toCamera = glm::inverse(rotation);
    Framed framed{from, 0};
    for (int step = 0; step < FitSteps; ++step) {
        Rect seen{Vec2{HUGE_VALF}, Vec2{-HUGE_VALF}};
        float depth = 0;
        for (const Vec3& corner : corners) {
            const Vec3 view = toCamera * (corner - framed.position);
            const Vec2 point = Vec2{view} / view.z * unitsAtDepthOne;
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
            depth += view.z / float(corners.size());
        }
        const float scale = std::max(seen.Width() / room.Width(), seen.Height() / room.Height());
        const Vec2 shift = (room.Center() - seen.Center()) * depth / unitsAtDepthOne;
        framed.position -= rotation * Vec3{shift, depth * (scale - 1)};
        framed.distance = depth * scale;
    }
    return framed;
}

}  // namespace game
