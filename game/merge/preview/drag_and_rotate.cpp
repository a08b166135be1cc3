/*
 * Turns its object by the pointer's travel while a drag that began on it is held, and by a slow
 * sine sway otherwise. Only the press is tested against the collider and the interface, so the
 * drag goes on when the pointer leaves the object.
 */
#include "game/merge/preview/drag_and_rotate.h"

#include "engine/input/input.h"
#include "game/merge/pieces/pointer_picking.h"
#include "game/shell/widgets/ui_over_object_checker.h"

namespace game {

namespace {

constexpr float SwaySpeed = 4;  ///< Degrees a second, at its fastest.

}  // namespace

void DragAndRotate::Describe(Type<DragAndRotate>& type) {
    type.Field("layerMask", &DragAndRotate::layerMask)
        .Field("sensitivity", &DragAndRotate::sensitivity)
        .Field("idleRotationSpeed", &DragAndRotate::idleRotationSpeed);
}

bool DragAndRotate::IsUnderPointer() const {
    return !UiOverObjectChecker::IsPointerOverUIElement() && FirstHitIs(Object(), MainCameraPointerRay(), layerMask);
}

void DragAndRotate::OnFrame() {
    // Updated in every frame, held or not, so a drag measures from the frame before and does not
    // start with a leap.
    const Vec2 moved = Input::PointerPosition() - std::exchange(_mouseReference, Input::PointerPosition());
    if (Input::PointerDown() && IsUnderPointer()) {
        _isRotating = true;
        // Drops the travel up to the press, which on a touch screen can be the jump from where the
        // last finger was.
        return;
    }
    if (!Input::PointerHeld()) _isRotating = false;

    // This is a speed, not an angle: at an `idleRotationSpeed` of 1 the object turns about 8
    // degrees one way in 3.14 seconds, and then back.
    const float sway = float(std::sin(Time::Now() * idleRotationSpeed)) * SwaySpeed * Time::Delta();
    // Both directions add up: 10 pixels right and 5 up at a sensitivity of 0.4 turn it by -6
    // degrees.
    Object().Rotate({0, _isRotating ? -sensitivity * (moved.x + moved.y) : sway, 0});
}

}  // namespace game
