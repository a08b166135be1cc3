/*
 * Runs a drag as a small state machine, polled each frame: `Press` starts it when the pointer's
 * ray meets this object first, `Drag` puts the object where the ray meets the drag layers, and
 * `Release` ends it and may send it home. Home is recorded at the first press unless
 * `SetInitialValues` came earlier, and it stays until that is called again. The flights home run
 * in real time, and a new press or flight kills the one under way.
 */
#include "game/merge/pieces/object_drag.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/merge/pieces/pointer_picking.h"
#include "game/shell/widgets/ui_over_object_checker.h"

namespace game {

namespace {

constexpr float FlightTime = 0.3f;

}  // namespace

void ObjectDrag::Describe(Type<ObjectDrag>& type) {
    type.Field("camera", &ObjectDrag::camera)
        .Field("goToInitialPos", &ObjectDrag::goToInitialPos)
        .Field("alsoKeepInitialRotation", &ObjectDrag::alsoKeepInitialRotation)
        .Field("useLocalValues", &ObjectDrag::useLocalValues)
        .Field("useOffset", &ObjectDrag::useOffset)
        .Field("offset", &ObjectDrag::offset)
        .Field("isOffsetLocal", &ObjectDrag::isOffsetLocal)
        .Field("isOffsetRay", &ObjectDrag::isOffsetRay)
        .Field("axisOnlyMovement", &ObjectDrag::axisOnlyMovement)
        .Field("easing", &ObjectDrag::easing)
        .Field("easingSpeed", &ObjectDrag::easingSpeed)
        .Required("selectLayerMask", &ObjectDrag::selectLayerMask)
        .Required("dragLayerMask", &ObjectDrag::dragLayerMask)
        .Field("CanDrag", &ObjectDrag::CanDrag);
}

bool ObjectDrag::IsPointerOverUIElement() {
    return UiOverObjectChecker::IsPointerOverUIElement();
}

void ObjectDrag::SetInitialValues(std::optional<Vec3> position, std::optional<Quat> rotation) {
    // With `useLocalValues` a position that is passed in counts as local too, since
    // `GoToInitialPosition` flies in that same space.
    _startingPoint = position.value_or(useLocalValues ? Object().LocalPosition() : Object().Position());
    _startingRotation = rotation.value_or(useLocalValues ? Object().LocalRotation() : Object().Rotation());
}

void ObjectDrag::OnFrame() {
    if (CanDrag && Input::PointerDown() && !IsPointerOverUIElement()) Press();
    if (!_isDragged) return;
    // Also in the frame of the release: a quick flick ends where the finger left the screen.
    if (CanDrag) Drag();
    // Stands outside the `CanDrag` test: if dragging is switched off midway the object stops
    // following, but the release still comes and `DragEnded` is still raised.
    if (!Input::PointerHeld()) Release();
}

Ray ObjectDrag::PointerRay() const {
    const Vec2 point = Input::PointerPosition() + (isOffsetRay ? Vec2{offset} : Vec2{0});
    return (camera ? camera : Camera::Main())->ScreenPointToRay(point);
}

void ObjectDrag::Press() {
    if (!FirstHitIs(Object(), PointerRay(), selectLayerMask)) return;
    // Later presses keep the recorded home, so catching the object in mid-flight does not make
    // that spot its new one.
    if (!_startingPoint) SetInitialValues();
    StopFlight();
    DragStarted.Raise();
    _isDragged = true;
    // Read after the event, so a listener that moves the object in `DragStarted` also moves the
    // line that `axisOnlyMovement` holds it to.
    _draggedObjectInitialPos = Object().Position();
}

void ObjectDrag::Drag() {
    const auto hit = Physics::Raycast(PointerRay(), Physics::Unlimited, dragLayerMask);
    // Off the drag layers the object waits at its last place until the ray meets them again.
    if (!hit) return;

    Vec3 target = hit->point;
    if (axisOnlyMovement != Axis::None) {
        // Turns the enum into a vector index: `zAxis` gives 2. Pressed at (1, 0, 5) with the ray
        // now at (3, 0, 8), the object goes to (1, 0, 8).
        const int freeAxis = int(axisOnlyMovement) - int(Axis::xAxis);
        target = _draggedObjectInitialPos;
        target[freeAxis] = hit->point[freeAxis];
    }
    // The limit is per frame and not scaled by time: at x = 2 with an `easingSpeed` of 0.5 and a
    // target of x = 5, this frame reaches 2.5.
    if (easing) target = glm::clamp(target, Object().Position() - easingSpeed, Object().Position() + easingSpeed);
    Object().SetPosition(target);

    // With `isOffsetRay` the offset is already in `PointerRay`, and adding it here would count it
    // twice.
    if (!useOffset || isOffsetRay) return;
    if (isOffsetLocal) {
        Object().SetLocalPosition(Object().LocalPosition() + offset);
    } else {
        Object().Move(offset);
    }
}

void ObjectDrag::Release() {
    _isDragged = false;
    DragEnded.Raise();
    // A listener of `DragEnded` may have sent the object home already; the call kills that flight
    // before it starts its own.
    if (goToInitialPos) GoToInitialPosition();
}

void ObjectDrag::GoToInitialPosition() {
    if (!_startingPoint) return;
    StopFlight();
    const auto move = useLocalValues ? &tween::LocalMove : &tween::Move;
    _startingPointMoveTweener = move(Object(), *_startingPoint, FlightTime).Ease(Ease::OutSine).RealTime();
    if (!alsoKeepInitialRotation) return;
    const auto turn = useLocalValues ? &tween::LocalRotate : &tween::Rotate;
    _startingRotationTweener =
        turn(Object(), EulerAngles(_startingRotation), FlightTime, RotateMode::Shortest).Ease(Ease::OutSine).RealTime();
}

void ObjectDrag::StopFlight() {
    _startingPointMoveTweener.Kill();
    _startingRotationTweener.Kill();
}

}  // namespace game
