#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

ENGINE_ENUM(Axis, None, xAxis, yAxis, zAxis);

/// Lets the pointer pick its object up and slide it along a surface. The interface blocks the press, but not a drag
/// that is under way, so nothing is left hanging over a button.
class ObjectDrag : public Component {
public:
    static void Describe(Type<ObjectDrag>& type);

    /// Where it flies back to. What is not given is taken from where it stands now.
    void SetInitialValues(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {});
    void GoToInitialPosition();
    void StopFlight();
    void SetOffset(Vec3 newOffset) { offset = newOffset; }
    static bool IsPointerOverUIElement();

    Event<> DragStarted;
    Event<> DragEnded;
    bool CanDrag = true;

private:
    void OnFrame() override;
    void OnDisable() override { _isDragged = false; }

    void Press();
    void Drag();
    void Release();
    Ray PointerRay() const;

    Ref<Camera> camera;           ///< The main camera unless given.
    bool goToInitialPos = false;  ///< It flies back at every release.
    bool alsoKeepInitialRotation = false;
    bool useLocalValues = false;
    bool useOffset = true;
    Vec3 offset{0};
    bool isOffsetLocal = false;
    bool isOffsetRay = false;  ///< The offset moves the pointer, in pixels, and not the object.
    Axis axisOnlyMovement = Axis::None;
    bool easing = false;
    float easingSpeed = 0;  ///< The most that it moves along each axis in a frame.
    LayerMask selectLayerMask;
    LayerMask dragLayerMask;

    std::optional<Vec3> _startingPoint;
    Quat _startingRotation;
    Tween _startingPointMoveTweener;
    Tween _startingRotationTweener;
    bool _isDragged = false;
    Vec3 _draggedObjectInitialPos{0};
};

}  // namespace game
