#pragma once

#include "engine/ui/controls/pointer.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

/// The screen-wide surface that turns sideways drags into steering.
class RunnerInputBehaviour : public Singleton<RunnerInputBehaviour>, public IPointerHandler {
public:
    /// In every physics step while pressed: the pointer's travel since the last, in screen widths times `sensitivity`.
    static inline StaticEvent<float> Move;
    static inline StaticEvent<> Pressed;
    static inline StaticEvent<> Released;

    static void Describe(Type<RunnerInputBehaviour>& type);
    /// Steering is relative, so there is no current position to set.
    static void SetCurrent(float /*value*/) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float sensitivity = 1;

private:
    void OnPhysicsStep() override;

    bool _pressed = false;
    Vec2 _inputPos;  ///< Pixels.
};

}  // namespace game
