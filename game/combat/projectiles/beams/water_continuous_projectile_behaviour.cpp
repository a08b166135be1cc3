/*
 * Adds a push and a visible length to the beam. A collision first deals its damage through the
 * base class and then goes to a register that all streams share, which moves the object.
 * Separately, each late frame fits the visible stream to what stands ahead. Recycling leaves the
 * spray behind to fade.
 */
#include "game/combat/projectiles/beams/water_continuous_projectile_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/combat/projectiles/water_pushback_behaviour.h"
#include "game/shell/flow/scene_controller.h"

namespace game {

namespace {

constexpr float PushPerValue = 0.15f;
constexpr float FrontReach = 10;
constexpr float GrowthSpeed = 6;  ///< Of the scale, a second.
constexpr float LeastScale = 0.1f;

PerWorld<WaterPushRegister> pushedObjects;

}  // namespace

void WaterContinuousProjectileBehaviour::Describe(Type<WaterContinuousProjectileBehaviour>& type) {
    type.Base<ContinuousProjectileBehaviour>()
        .Required("waterObject", &WaterContinuousProjectileBehaviour::waterObject)
        .Field("divider", &WaterContinuousProjectileBehaviour::divider)
        .Field("maxPushCount", &WaterContinuousProjectileBehaviour::maxPushCount);
}

void WaterContinuousProjectileBehaviour::Recycle() {
    if (trailVfx) {
        // The last of the spray stays where it is, and dies out.
        trailVfx->Object().SetParent(SceneController::LevelRoot());
        trailVfx->stopAction = StopAction::Destroy;
        trailVfx->Stop();
    }
    // Comes last, because the spray must have left this object before it is recycled.
    ContinuousProjectileBehaviour::Recycle();
}

void WaterContinuousProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    ContinuousProjectileBehaviour::OnCollidedWithSomething(touched, contactPoint);
    // Without an ability the hit still does damage but pushes nothing. With one, a special value
    // of 4 gives a distance of 0.6.
    if (!Ability) return;
    const float distance = Ability->AbilityStats().SpecialEffectValue * PushPerValue;
    pushedObjects->Push(touched, distance, maxPushCount, WaterPushRegister::Overlap::Ends);
}

void WaterContinuousProjectileBehaviour::OnLateFrame() {
    const Vec3 position = Object().Position();
    Vec3 scale = waterObject->LocalScale();
    if (const auto hit = Physics::Raycast({position, axis::Forward}, FrontReach, DetectTargets)) {
        // Measured to the position of the collider's object, not to the point hit. A distance of 6
        // with a divider of 2 gives a scale of 3, and a divider below 1 counts as 1.
        scale.z = Distance(position, hit->collider->Object().Position()) / float(std::max(divider, 1));
    } else {
        // The stream is cut short at once but grows back gradually: from 0.1 to a full length of 1
        // takes 0.15 seconds.
        scale.z = std::max(std::min(scale.z + GrowthSpeed * Time::Delta(), _initialScale.z), LeastScale);
    }
    waterObject->SetLocalScale(scale);
}

}  // namespace game
