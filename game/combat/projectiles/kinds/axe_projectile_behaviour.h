#pragma once

#include "game/combat/projectiles/kinds/dot_shots.h"

namespace game {

/// A whirling axe. It stays stuck in what it hits, goes on hurting it, and goes when that goes.
class AxeProjectileBehaviour : public DotProjectileBehaviour {
public:
    static void Describe(Type<AxeProjectileBehaviour>& type);
    AxeProjectileBehaviour() : DotProjectileBehaviour(Vfx::Hit) {}

private:
    void AddTorque() override;
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;
    void OnPhysicsStep() override;

    void StickIn(SceneObject& place, Vec3 point);

    float rotatingSpeed = 0;   ///< Degrees a second about its up axis.
    Vec3 penetrationAngle{0};  ///< Its angles in the world once it is stuck.
};

}  // namespace game
