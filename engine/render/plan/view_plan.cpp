/*
 * Turns a camera, a model's picture or the overlay into a `ViewPlan`: uniforms plus culled, sorted
 * batches. For a camera, `PlanShadows` fills in the uniforms and the shadow batches and keeps the
 * meshes it gathered; `Finish` runs it if need be, adds what is visible from those same meshes and
 * moves the plan out. Opaque meshes go in near to far, see-through things far to near within their
 * sorting order. Culling and row coverage use the projection with y up; the uniforms hold a
 * flipped one. Items keep bare pointers into the scene, so both steps belong to one frame.
 */
#include "engine/render/plan/view_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/models/model.h"
#include "engine/core/fault.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/plan/frustum.h"
#include "engine/render/plan/mesh_batching.h"
#include "engine/render/plan/shadow_fit.h"
#include "engine/render/sky.h"
#include "engine/render/stage.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr float ShadowFadeShare = 0.2f;     ///< Of the shadow distance.
constexpr float ShadowNormalOffset = 0.8f;  ///< Texels.
constexpr float SmallestCaster = 3;         ///< Texels across.
constexpr float SmallestVisible = 0.002f;   ///< Size over distance: under two pixels.
// Left free on each side beyond the outline, as a share of the height.
constexpr float PictureMargin = 0.02f;
constexpr float PictureDistance = 4;  ///< In sizes of the model.
constexpr Vec3 PictureSunRotation{38, 28, 0};
/// How far past both sides of the picture a face must reach to count as covering a row: about three pixels.
constexpr float CoverMargin = 0.01f;
/// A face covers only what lies nearer than this, in clip space's depth, so that the sky (drawn at 1) fails there.
constexpr float FarthestCover = 1 - 1e-4f;

// Negating y puts the top of the picture in row 0. The inverse is taken after the flip, so that it
// undoes exactly the matrix the shaders get.
void SetProjection(ViewUniforms& uniforms, const Mat4& viewProjection) {
    uniforms.viewProjection = Compose({}, {}, {1, -1, 1}) * viewProjection;
    uniforms.inverseViewProjection = glm::inverse(uniforms.viewProjection);
}

void SetDaylight(ViewUniforms& uniforms, const Sky& sky, Quat sunRotation) {
    // The light shines along the turned forward axis, so the way to the sun is its opposite; w is
    // 0 as for any direction.
    uniforms.toSun = Vec4{sunRotation * -axis::Forward, 0};
    uniforms.sun = AsVector(sky.sun);
    uniforms.ambient = AsVector(sky.ambient);
    uniforms.ambientGround = AsVector(sky.ambientGround);
    uniforms.zenith = AsVector(sky.zenith);
    uniforms.horizon = AsVector(sky.horizon);
}

/// What is left of a polygon in clip space where `distance` is not below zero; it is linear, as a plane's is.
template <class Distance>
std::vector<Vec4> Cut(const std::vector<Vec4>& polygon, Distance distance) {
    // Walks the edges, keeping each corner that is inside and adding a point where an edge changes
    // sides. With distances 1 and -3 that point lies 1 / (1 + 3), a quarter of the way along. The
    // divisor cannot be zero, since the signs differ. An empty polygon stays empty.
    std::vector<Vec4> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec4& a = polygon[i];
        const Vec4& b = polygon[(i + 1) % polygon.size()];
        const float from = distance(a), to = distance(b);
        if (from >= 0) kept.push_back(a);
        if ((from < 0) != (to < 0)) kept.push_back(a + (b - a) * (from / (from - to)));
    }
    return kept;
}

/// The heights (-1 at the bottom of the picture, 1 at the top) at which a convex polygon meets the upright line `x`.
std::optional<std::pair<float, float>> Crossing(const std::vector<Vec2>& polygon, float x) {
    float low = HUGE_VALF, high = -HUGE_VALF;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Upright edges are skipped, as they would divide by zero; their ends also belong to the
        // neighbouring edges. A positive product means that both ends lie on the same side of `x`.
        if (a.x == b.x || (a.x - x) * (b.x - x) > 0) continue;
        const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // No edge met the line, so both still hold their starting infinities.
    if (low > high) return std::nullopt;
    return std::pair{low, high};
}

/// The heights between which a face covers every pixel of each row from edge to edge, drawn by `viewProjection`.
std::optional<std::pair<float, float>> RowsCovered(const Mat4& viewProjection, const std::array<Vec3, 4>& corners) {
    std::vector<Vec4> clipped;
    for (const Vec3& corner : corners) clipped.push_back(viewProjection * Vec4{corner, 1});
    // Cutting comes before the division by w, which would turn points behind the eye into false
    // places in the picture.
    clipped = Cut(clipped, [](const Vec4& point) { return point.z + point.w; });
    clipped = Cut(clipped, [](const Vec4& point) { return FarthestCover * point.w - point.z; });
    std::vector<Vec2> polygon;
    for (const Vec4& point : clipped) {
        // The two cuts ask for -w <= z <= 0.9999 w, which leaves w at zero or above; this stops
        // the division at zero.
        if (point.w <= 0) return std::nullopt;
        polygon.push_back(Vec2{point} / point.w);
    }
    // Convex, it covers a whole row if it holds both of its ends.
    const auto left = Crossing(polygon, -1 - CoverMargin), right = Crossing(polygon, 1 + CoverMargin);
    if (!left || !right) return std::nullopt;
    // Only heights held at both ends count: -1.5 to 0.2 on the left and -1.2 to 0.4 on the right
    // give -1.2 to 0.2.
    const float low = std::max(left->first, right->first), high = std::min(left->second, right->second);
    if (low >= high) return std::nullopt;
    return std::pair{low, high};
}

}  // namespace

class CameraPlanner::Work {
public:
    Work(const Camera& camera, int shadowMapSize)
        : _camera(camera),
          _sky(Sky::Current()),
          _eye{camera.Object().Position(), camera.Object().Right(), camera.Object().Up(), camera.Object().Forward()},
          _viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
          _frustum(_viewProjection),
          _shadowMapSize(shadowMapSize) {}

    // Does its work on the first call only; later ones return the same plan. The reference points
    // into this object, and `Finish` moves the contents out from under it.
    const ViewPlan& PlanShadows() {
        if (std::exchange(_shadowsPlanned, true)) return _plan;
        _plan.clear = _camera.clear;
        _plan.background = _camera.backgroundColor;
        _plan.seeThrough = {_viewProjection, BatchList::Space::World};
        SetProjection(_plan.uniforms, _viewProjection);
        // Steps below fill in the rest of these vectors: `AddPointLights` writes `eye.w`,
        // `AddShadows` writes `fades.z` and `fades.w`. Assigning the whole vectors must therefore
        // come first.
        _plan.uniforms.eye = Vec4{_eye.position, 0};
        if (_camera.fog) _plan.uniforms.fades = {_sky.fogStart, 1 / FogLength(), 0, 0};

        const Quat sunRotation = AddSun();
        AddPointLights();
        _meshes = Gather(Stage::Current().meshes);
        if (_camera.shadowDistance > 0) AddShadows(_meshes, sunRotation);
        return _plan;
    }

    // Painted drawables are gathered only now, as the shadow step has no use for them. The plan is
    // moved out, so a second call would find it spent.
    ViewPlan Finish() {
        PlanShadows();
        AddVisible(_meshes, Gather(Stage::Current().painted));
        return std::move(_plan);
    }

private:
    struct Item {
        const Drawable* drawable;
        const MeshRenderer* mesh;  ///< Null for a drawable that paints itself.
        Bounds bounds;
        float distance;  ///< To the nearest point.
        float depth;     ///< Of the centre.
    };

    bool InMask(const Component& component) const {
        return _camera.cullingMask.Contains(component.Object().GetLayer());
    }

    // Leaves out what the mask hides or what has no bounds, but does not test the view: a mesh
    // outside the picture can still throw a shadow into it.
    template <class T>
    std::vector<Item> Gather(Roster<T>& roster) const {
        std::vector<Item> items;
        for (const Ref<T>& drawable : roster.Members()) {
            if (!InMask(*drawable)) continue;
            Bounds bounds;
            // If this does not complete, `bounds` stays empty and the next line drops the
            // drawable.
            Guard(drawable.GetHandle(), [&] { bounds = drawable->WorldBounds(); });
            if (bounds.IsEmpty()) continue;
            const MeshRenderer* mesh = nullptr;
            if constexpr (std::is_same_v<T, MeshRenderer>) mesh = drawable.Get();
            // Clamping the eye to the box gives the box's nearest point; an eye inside it is its
            // own nearest point, at distance 0.
            const float distance = Distance(_eye.position, glm::clamp(_eye.position, bounds.min, bounds.max));
            const float depth = glm::dot(bounds.Center() - _eye.position, _eye.forward);
            // A depth that is not a number would break the ordering that the sorts rely on.
            if (std::isfinite(depth)) items.push_back({drawable.Get(), mesh, bounds, distance, depth});
        }
        return items;
    }

    // The first directional light in the mask replaces the sky's sun direction and tints its
    // colour; without one the sky's own values stand. A light of intensity 0 still wins, and puts
    // the sun out. The rotation returned also aims the shadow box.
    Quat AddSun() {
        Quat rotation = Euler(_sky.sunRotation);
        Vec4 strength{1};
        for (const Ref<Light>& light : Stage::Current().lights.Members()) {
            if (light->type != LightType::Directional || !InMask(*light)) continue;
            rotation = light->Object().Rotation();
            strength = AsVector(light->color) * light->intensity;
            break;
        }
        SetDaylight(_plan.uniforms, _sky, rotation);
        // After `SetDaylight`, which overwrites `sun`.
        _plan.uniforms.sun *= strength;
        return rotation;
    }

    void AddPointLights() {
        std::vector<const Light*> lights;
        for (const Ref<Light>& light : Stage::Current().lights.Members()) {
            // A range of zero must not get through, as 1 / range is stored below.
            if (light->type != LightType::Point || light->intensity <= 0 || light->range <= 0) continue;
            const Vec3 place = light->Object().Position();
            if (InMask(*light) && _frustum.Touches({place - light->range, place + light->range})) {
                lights.push_back(light.Get());
            }
        }
        // Nearest first, so that the limit drops the farthest. Lights equally far away keep their
        // roster order, which keeps the choice steady from frame to frame.
        std::stable_sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) {
            return Distance(a->Object().Position(), _eye.position) < Distance(b->Object().Position(), _eye.position);
        });
        const int count = std::min(int(lights.size()), ViewUniforms::MaxPointLights);
        _plan.uniforms.eye.w = float(count);
        for (int i = 0; i < count; ++i) {
            _plan.uniforms.pointPlace[i] = {lights[i]->Object().Position(), 1 / lights[i]->range};
            _plan.uniforms.pointColor[i] = AsVector(lights[i]->color) * lights[i]->intensity;
        }
    }

    void AddShadows(const std::vector<Item>& meshes, Quat sunRotation) {
        const ShadowFit fit = FitShadows(_camera, sunRotation, _shadowMapSize);
        ViewUniforms& uniforms = _plan.uniforms;
        // Takes clip space's -1 to 1 to the 0 to 1 of a texture: halved, then moved by a half.
        uniforms.worldToShadow = Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * fit.viewProjection;
        uniforms.shadowTexel = {Vec2{1.f / float(_shadowMapSize)}, fit.texelSize * ShadowNormalOffset, 0};
        uniforms.fades.z = _camera.shadowDistance;
        // A shadow distance of 50 fades over 10 units and stores 0.1. The caller has made sure
        // that the distance is above zero.
        uniforms.fades.w = 1 / (_camera.shadowDistance * ShadowFadeShare);

        const Frustum sunlit{fit.viewProjection};
        _plan.shadows = {fit.viewProjection, BatchList::Space::World};
        for (const Item& item : meshes) {
            if (!item.mesh->castShadows || item.distance > _camera.shadowDistance) continue;
            // With texels of 0.05 units, a box whose diagonal is under 0.15 casts nothing. The
            // frustum here is the sun's, not the camera's.
            if (Length(item.bounds.Size()) < fit.texelSize * SmallestCaster || !sunlit.Touches(item.bounds)) continue;
            const MeshDraw draw = MeshDraw::Of(*item.mesh);
            if (draw.SeeThrough()) continue;
            draw.AddShadow(_plan.shadows);
            _plan.shadowCasters.push_back(_plan.shadows.AreaOf(item.bounds));
        }
    }

    /// Over which the fog thickens, from its start.
    float FogLength() const { return std::max(_sky.fogEnd - _sky.fogStart, 1.f); }

    // Fog that starts at 45 and ends at 140 hides what is wholly beyond 140. A mesh 100 units away
    // must also measure more than 0.2 across its diagonal; in an orthographic view, where distance
    // does not shrink things, only one of no size is dropped. Painted drawables skip the size
    // test.
    bool IsVisible(const Item& item) const {
        // Paint always fades into the fog.
        const bool fogs = !item.mesh || item.mesh->CurrentMaterial().fog;
        if (_camera.fog && fogs && item.distance > _sky.fogStart + FogLength()) return false;
        if (item.mesh) {
            const float smallest = _camera.orthographic ? 0 : item.distance * SmallestVisible;
            if (Length(item.bounds.Size()) <= smallest) return false;
        }
        return _frustum.Touches(item.bounds);
    }

    /// Shadows end at the shadow distance and the fog begins at its start, so what lies wholly beyond the one or
    /// before the other is drawn without it.
    MeshDraw Draw(const Item& item) const {
        // The larger gap on each axis leads to the box's farthest corner.
        const Vec3 farthest =
            glm::max(glm::abs(_eye.position - item.bounds.min), glm::abs(_eye.position - item.bounds.max));
        MeshDraw draw = MeshDraw::Of(*item.mesh);
        // With a shadow distance of 0 this is false at any distance, which matches the skipped
        // shadow step.
        draw.receiveShadows = draw.receiveShadows && item.distance < _camera.shadowDistance;
        draw.fog = _camera.fog && Length(farthest) > _sky.fogStart;
        return draw;
    }

    void AddVisible(const std::vector<Item>& meshes, const std::vector<Item>& painted) {
        // These point into the two item lists, which must stay unchanged until the loops below are
        // done.
        std::vector<const Item*> opaque;
        std::vector<const Item*> seeThrough;
        for (const std::vector<Item>* items : {&meshes, &painted}) {
            for (const Item& item : *items) {
                if (!IsVisible(item)) continue;
                (item.mesh && !MeshDraw::Of(*item.mesh).SeeThrough() ? opaque : seeThrough).push_back(&item);
            }
        }

        // What is hidden is never shaded if it comes later: so the near first, and sprawling backdrops last.
        const auto reach = [](const Item* item) { return item->distance + Length(item->bounds.Extents()); };
        // A crate 10 away with a half diagonal of 1 scores 11 and goes before a sea that starts at
        // the eye but reaches 500.
        std::stable_sort(opaque.begin(), opaque.end(), [&](auto* a, auto* b) { return reach(a) < reach(b); });
        for (const Item* item : opaque) Draw(*item).AddOpaque(_plan.opaque, _sky);
        if (_plan.clear == CameraClear::Sky) _plan.skyReach = SkyReach(opaque);

        // Blending needs the far things drawn first, hence the negated depth; `sortingOrder`
        // outranks it. Meshes and painted drawables share one order, so they must be added in one
        // loop.
        std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const Item* a, const Item* b) {
            return std::pair{a->drawable->sortingOrder, -a->depth} < std::pair{b->drawable->sortingOrder, -b->depth};
        });
        for (const Item* item : seeThrough) {
            if (item->mesh) {
                Draw(*item).AddSeeThrough(_plan.seeThrough, _sky, item->bounds);
            } else {
                Guard(item->drawable->GetHandle(), [&] { item->drawable->Draw(_plan.seeThrough, _eye); });
            }
        }
    }

    /// Down to where the sky can show, as a share of the picture's height from the top: below it, faces that fill
    /// their bounds (the sea, a floor) cover every row from edge to edge.
    float SkyReach(const std::vector<const Item*>& opaque) const {
        std::vector<std::pair<float, float>> bands;
        for (const Item* item : opaque) {
            const MeshDraw draw = MeshDraw::Of(*item->mesh);
            // Blend shapes move the corners away from where the mesh has them.
            if (draw.blendShapeWeights || !draw.model) continue;
            const std::optional<std::array<Vec3, 4>> face = FilledFace(draw.model->Mesh());
            if (!face) continue;
            std::array<Vec3, 4> corners;
            for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = Vec3{draw.matrix * Vec4{(*face)[i], 1}};
            // A mirrored face turns its corners the other way round; one turned from the eye is culled.
            const float mirrored = glm::determinant(glm::mat3{draw.matrix}) < 0 ? -1.f : 1.f;
            const Vec3 outwards = glm::cross(corners[1] - corners[0], corners[2] - corners[0]) * mirrored;
            // Orthographic rays are parallel, so one direction serves; in perspective any corner
            // will do, as all lie in the face's plane.
            const Vec3 toEye = _camera.orthographic ? -_eye.forward : _eye.position - corners[0];
            if (!draw.material.doubleSided && glm::dot(outwards, toEye) <= 0) continue;
            if (const auto band = RowsCovered(_viewProjection, corners)) bands.push_back(*band);
        }
        // Sorted by lower edge, the bands join up in one pass. From -1, bands of -1.3 to -0.4 and
        // -0.5 to 0.2 raise `covered` to 0.2, so the sky reaches (1 - 0.2) / 2 = 0.4 down. A band
        // that starts above `covered` leaves a gap and does not count; with no bands the result is
        // 1.
        std::ranges::sort(bands);
        float covered = -1;  // Up from the bottom.
        for (const auto& [low, high] : bands) {
            if (low <= covered) covered = std::max(covered, high);
        }
        return Clamp01((1 - covered) / 2);
    }

    const Camera& _camera;
    const Sky& _sky;
    Viewpoint _eye;
    // Declared before `_frustum`, which is built from it: members are initialised in this order.
    Mat4 _viewProjection;
    Frustum _frustum;
    int _shadowMapSize;
    ViewPlan _plan;
    bool _shadowsPlanned = false;
    std::vector<Item> _meshes;
};

CameraPlanner::CameraPlanner(const Camera& camera, int shadowMapSize)
    : _work(std::make_unique<Work>(camera, shadowMapSize)) {}

// Defined here because `unique_ptr` needs the whole of `Work` to delete it.
CameraPlanner::~CameraPlanner() = default;

const ViewPlan& CameraPlanner::PlanShadows() {
    return _work->PlanShadows();
}

ViewPlan CameraPlanner::Finish() {
    return _work->Finish();
}

ViewPlan PlanCamera(const Camera& camera, int shadowMapSize) {
    return CameraPlanner{camera, shadowMapSize}.Finish();
}

ViewPlan PlanPicture(const ModelPicture& picture) {
    ViewPlan plan;
    plan.clear = CameraClear::Color;
    if (!picture.model) return plan;

    const Quat rotation = Euler(picture.rotation);
    Bounds bounds;
    // Turning each point, rather than the model's box, gives the tightest frame.
    for (const Vec3& position : picture.model->Mesh().positions) bounds.Add(rotation * position);
    if (bounds.IsEmpty()) return plan;

    const float aspect = float(picture.Width()) / float(picture.Height());
    // An outline of 0.022 and the margin take 0.042 from each side, leaving 0.916 at zoom 1.
    const float filled = (1 - 2 * (picture.outline + PictureMargin)) * picture.zoom;
    // Half the view's height in world units. In a square picture, extents of 2 by 1 give 2 / 0.916
    // = 2.18, and `modelReach` becomes 0.916 by 0.458.
    const float half = std::max(bounds.Extents().x / aspect, bounds.Extents().y) / filled;
    plan.modelReach = Vec2{bounds.Extents().x / aspect, bounds.Extents().y} / half;
    const float distance = Length(bounds.Size()) * PictureDistance;
    const Sky daylight;
    SetProjection(plan.uniforms, glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, -distance, distance));
    SetDaylight(plan.uniforms, daylight, Euler(PictureSunRotation));
    plan.uniforms.eye = {0, 0, -distance, 0};

    const Material material = picture.material ? *picture.material : Material{};
    // The centre is that of the turned model, so the move follows the turn and brings it to the
    // origin, the middle of the view.
    const MeshDraw draw{picture.model, material, Compose(-bounds.Center(), rotation, Vec3{1})};
    draw.AddOpaque(draw.SeeThrough() ? plan.seeThrough : plan.opaque, daylight);
    return plan;
}

ViewPlan PlanOverlay() {
    // Overlay coordinates run from the bottom left corner, in the units of `Screen`.
    const Mat4 projection = glm::orthoLH_NO(0.f, Screen::Width(), 0.f, Screen::Height(), -1.f, 1.f);
    ViewPlan plan;
    SetProjection(plan.uniforms, projection);
    plan.seeThrough = {projection, BatchList::Space::Overlay};
    Overlay::Painting.Raise(plan.seeThrough);
    return plan;
}

}  // namespace engine
