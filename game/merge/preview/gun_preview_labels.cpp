// Puts the part labels of the gun on show where they can be read: beside their parts, clear of the gun and of
// each other, inside the lid.

#include "engine/assets/models/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/gun_part_level_indicator_element.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/merge/preview/part_label_layout.h"

namespace game {

namespace {

// Canvas units.
constexpr float LabelGap = 4;
constexpr float LabelStep = 6;
/// The share by which the gun may grow or shrink on the screen before its labels are placed afresh.
constexpr float RelayoutChange = 0.01f;

/// The rectangle around a box on the screen, in pixels.
Rect OnScreen(const Camera& camera, const SceneObject& object, const Bounds& box) {
    Rect seen{Vec2{HUGE_VALF}, Vec2{-HUGE_VALF}};
    for (const Vec3& local : box.Corners()) {
        const Vec2 point{camera.WorldToScreenPoint(Vec3{object.Matrix() * Vec4{local, 1}})};
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

Rect OnScreen(const Camera& camera, const MeshRenderer& renderer) {
    return OnScreen(camera, renderer.Object(), renderer.LocalBounds());
}

/// Its triangles on the screen, in pixels.
void AddTriangles(const Camera& camera, const MeshRenderer& renderer, std::vector<PartLabelLayout::Triangle>& out) {
    const MeshData& mesh = renderer.model->Mesh();
    const Mat4& toWorld = renderer.Object().Matrix();
    std::vector<Vec2> points;
    points.reserve(mesh.positions.size());
    for (const Vec3& position : mesh.positions) {
        points.emplace_back(camera.WorldToScreenPoint(Vec3{toWorld * Vec4{position, 1}}));
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        out.push_back({points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]});
    }
}

Rect Around(const std::vector<Rect>& rects) {
    Rect around{Vec2{HUGE_VALF}, Vec2{-HUGE_VALF}};
    for (const Rect& rect : rects) around = {glm::min(around.min, rect.min), glm::max(around.max, rect.max)};
    return around;
}

}  // namespace

void GunPreviewBehaviour::LayOutPartLabels() {
    const Ref<Camera> camera = Camera::Main();
    if (!_previewGun || !camera) return;
    const float scale = Canvas::ScaleFactor();

    // On the screen, whatever the camera is doing.
    const Rect screen{Vec2{0}, Vec2{camera->PixelSize()}};
    PartLabelLayout layout{.room = OnScreen(*camera, *labelRoom).Inset(labelRoomMargin * scale).Intersection(screen),
                           .gap = LabelGap * scale,
                           .step = LabelStep * scale};
    if (layout.room.IsEmpty()) return;
    const auto renderers = _previewGun->Object().GetAllInChildren<MeshRenderer>();
    std::vector<Rect> gunPieces;
    for (const auto& renderer : renderers) gunPieces.push_back(OnScreen(*camera, *renderer));

    std::vector<Ref<WeaponPartBehaviour>> shown;
    std::vector<PartLabelLayout::Label> labels;
    LaidOut seen{Around(gunPieces).Size(), {}};
    for (const auto& part : _previewGun->Object().GetAllInChildren<WeaponPartBehaviour>()) {
        const auto label = part->LevelIndicator();
        if (!label || !label->Object().IsActive()) continue;
        std::vector<Rect> pieces;
        for (const auto& renderer : part->Object().GetAllInChildren<MeshRenderer>()) {
            pieces.push_back(OnScreen(*camera, *renderer));
        }
        const Rect extent = label->Extent();
        shown.push_back(part);
        labels.push_back({Around(pieces).Center(), {extent.min * scale, extent.max * scale}});
        seen.labels.emplace_back(label->Object().Id(), extent.Size());
    }
    // The gun bobs; its labels go with it, and only move on their own when it has changed.
    if (seen.labels == _laidOut.labels &&
        glm::all(glm::lessThanEqual(glm::abs(seen.gunSize - _laidOut.gunSize), _laidOut.gunSize * RelayoutChange))) {
        return;
    }
    _laidOut = std::move(seen);

    for (const auto& renderer : renderers) {
        if (renderer->model) AddTriangles(*camera, *renderer, layout.gun);
    }
    const std::vector<Vec2> points = layout.Place(labels);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A label follows its part's own point, which need not be the part's middle.
        const Vec2 partPoint{camera->WorldToScreenPoint(shown[i]->Object().Position())};
        shown[i]->LevelIndicator()->PlaceAt((points[i] - partPoint) / scale);
    }
}

}  // namespace game
