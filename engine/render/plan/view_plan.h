#pragma once

#include <array>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/plan/batch_list.h"

namespace engine {

/// What the shaders know of one view; the layout is that of their `View` block.
/// Its projections put the top of the picture in row 0, like every texture.
struct ViewUniforms {
    static constexpr int MaxPointLights = 4;

    Mat4 viewProjection;
    Mat4 inverseViewProjection;
    Mat4 worldToShadow;
    Vec4 eye;  ///< w: the number of point lights.
    Vec4 toSun;
    Vec4 sun;
    Vec4 ambient;
    Vec4 ambientGround;
    Vec4 zenith;
    Vec4 horizon;
    Vec4 fades;        ///< Fog start, 1 / fog length, shadow distance, 1 / the length over which shadows fade.
    Vec4 shadowTexel;  ///< xy: in the map; z: how far a surface looks out along its normal.
    std::array<Vec4, MaxPointLights> pointPlace;  ///< w: 1 / range.
    std::array<Vec4, MaxPointLights> pointColor;
};

/// Everything that one view draws, culled, sorted and batched. Making it needs no graphics device.
/// It points into the scene, so it is good for the current frame only.
struct ViewPlan {
    ViewUniforms uniforms;
    CameraClear clear = CameraClear::Depth;
    Color background{0, 0, 0, 0};
    BatchList shadows;
    /// Where each thing that casts `shadows` lies as the sun sees it; nothing else of the map need be drawn on.
    std::vector<Area> shadowCasters;
    BatchList opaque;
    /// How far down from the top the sky can show, as a share of the picture's height; below it `opaque` covers
    /// every pixel.
    float skyReach = 1;
    BatchList seeThrough;
    /// A picture of a model: how far the model reaches from the middle, as a share of the half width and height.
    Vec2 modelReach{1};
};

/// Plans what a camera shows in two steps, so that a device can draw the shadows while the rest is planned.
class CameraPlanner {
public:
    CameraPlanner(const Camera& camera, int shadowMapSize);
    ~CameraPlanner();

    /// The view's uniforms and its shadows; the rest of the plan is still empty.
    const ViewPlan& PlanShadows();
    /// The whole plan, with or without `PlanShadows` first; once.
    ViewPlan Finish();

private:
    class Work;
    std::unique_ptr<Work> _work;
};

ViewPlan PlanCamera(const Camera& camera, int shadowMapSize);
ViewPlan PlanPicture(const ModelPicture& picture);
ViewPlan PlanOverlay();

}  // namespace engine
