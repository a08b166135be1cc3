#pragma once

#include <vector>

#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"

namespace game {

/// As many saws as the ability's special value circle the muzzle and cut what they touch. Each tick throws one more.
class RotatingSawBladeProjectilesBehaviour : public ContinuousProjectileBehaviour {
public:
    static void Describe(Type<RotatingSawBladeProjectilesBehaviour>& type);

    void SetAbilityData(AbilityRef currentContinuousAbility) override;
    void Detect(int damage, const std::vector<Ref<Collider>>& excludeList = {}) override;

private:
    void OnAbilitySelectionActivated(int /*abilityPointCount*/) override {}
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;
    void OnPhysicsStep() override;

    void PlaceSaws();

    Template<> chainsawPrefab;
    Template<ProjectileBehaviour> projectilePrefab;
    float rotationSpeed = 0;  ///< Radians a second.
    float radius = 1;

    std::vector<Ref<SceneObject>> _chainsaws;
    float _angle = 0;  ///< Of the first saw, in radians from x towards z.
};

}  // namespace game
