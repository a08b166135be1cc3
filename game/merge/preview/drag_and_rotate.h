#pragma once

#include "game/prelude.h"

namespace game {

/// Spins its object about its up axis when the player drags its collider, and sways it gently otherwise.
class DragAndRotate : public Component {
public:
    static void Describe(Type<DragAndRotate>& type);

private:
    void OnFrame() override;
    bool IsUnderPointer() const;

    LayerMask layerMask;
    float sensitivity = 0.4f;     ///< Degrees for each pixel.
    float idleRotationSpeed = 1;  ///< Of the sway, in radians a second.

    Vec2 _mouseReference{0};
    bool _isRotating = false;
};

}  // namespace game
