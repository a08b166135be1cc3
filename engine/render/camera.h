#pragma once

#include "engine/assets/content.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Roster;

/// What a camera draws over.
ENGINE_ENUM(CameraClear, Sky, Color, Depth);

/// Films along its object's forward axis, onto the screen or into a texture.
/// A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen point is the same in pixels,
/// and the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera tagged "MainCamera", or else the first one that draws to the screen; may be empty.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height seen.
    float nearClip = 0.3f;
    float farClip = 200;
    LayerMask cullingMask;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0, 0, 0, 0};
    int depth = 0;  ///< Cameras draw from the lowest to the highest.
    bool fog = true;
    float shadowDistance = 38;  ///< How far ahead shadows reach; 0 for none. The shorter, the sharper.
    Asset<RenderTexture> targetTexture;

private:
    friend class Roster<Camera>;

    void OnEnable() override;

    bool _listed = false;
};

}  // namespace engine
