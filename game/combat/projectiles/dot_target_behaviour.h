#pragma once

#include "framework/pool/vfx_controller.h"
#include "game/prelude.h"

namespace game {

/// Lets the hit receiver on or above its object burn, freeze or be poisoned.
class DotTargetBehaviour : public Component {
public:
    static void Describe(Type<DotTargetBehaviour>& type);

    /// Deals `damageOverTime` every `damageInterval` seconds for `duration` seconds. While it runs, applying it again
    /// restarts the duration with the new values and keeps the first effect.
    void ApplyDot(float duration, float damageOverTime, float damageInterval, Vfx vfxType);

private:
    void OnDisable() override { StopEffect(); }

    Routine DealDamage();
    Routine CarryEffect(Ref<SceneObject> victim);
    void StartEffect(Vfx vfxType);
    void StopEffect();

    Vec3 vfxOffset{0};  ///< From the receiver's position to where the effect shows.

    float _damageOverTime = 0;
    float _duration = 0;
    float _damageInterval = 1;
    float _dotTimer = 0;
    Ref<ParticleVfxBehaviour> _dotVfx;  ///< Only while it is ours: the pool lends it to others afterwards.
    RoutineHandle _applyDotRoutine;
    RoutineHandle _carryRoutine;
};

}  // namespace game
