#include "game/combat/projectiles/beams/laser_projectile_behaviour.h"

#include "engine/particles/ribbon.h"
#include "engine/physics/physics.h"

namespace game {

void LaserProjectileBehaviour::Describe(Type<LaserProjectileBehaviour>& type) {
    type.Base<ContinuousProjectileBehaviour>().Field("laserLR", &LaserProjectileBehaviour::laserLR, ".");
}

void LaserProjectileBehaviour::OnCreate() {
    ContinuousProjectileBehaviour::OnCreate();
    DrawLine();
}

void LaserProjectileBehaviour::DrawLine() {
    const Ray ray{Object().Position(), Object().Forward()};
    const auto hit = Physics::Raycast(ray, maxDistance, DetectTargets);
    // In the line's own space, so that it stays on the muzzle where that is drawn between two physics steps.
    const SceneObject& line = laserLR->Object();
    laserLR->worldSpace = false;
    laserLR->positions = {line.ToLocal(ray.origin), line.ToLocal(hit ? hit->point : ray.PointAt(maxDistance))};
}

}  // namespace game
