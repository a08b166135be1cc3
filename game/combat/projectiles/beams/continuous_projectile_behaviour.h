#pragma once

#include <vector>

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// A beam. It is never launched: its weapon holds it at the muzzle and has it deal damage at every firing tick.
class ContinuousProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<ContinuousProjectileBehaviour>& type);

    /// Once, after it has been attached to the muzzle.
    virtual void SetAbilityData(AbilityRef currentContinuousAbility) { Ability = std::move(currentContinuousAbility); }
    /// One tick: hits the first receiver along the beam whose collider is not in `excludeList`.
    virtual void Detect(int damage, const std::vector<Ref<Collider>>& excludeList = {});
    void Dispose() override;

    /// The plain shot that a magazine stores for it.
    const Template<ProjectileBehaviour>& CollectableMagazinePrefab() const { return collectableMagazinePrefab; }
    /// A copy under `parent` with this beam's size, ability and `Damage`, which is that of its latest tick.
    Ref<ContinuousProjectileBehaviour> Branch(Vec3 position, Quat rotation, Ref<SceneObject> parent) const;

protected:
    virtual void OnAbilitySelectionActivated(int abilityPointCount);
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;
    void OnStart() override;
    /// Keeps its size in the world while the gun swells and shrinks.
    void OnFrame() override;

    float maxDistance = 10;
    LayerMask DetectTargets;
    AbilityRef Ability;

private:
    Template<ProjectileBehaviour> collectableMagazinePrefab;
    Vec3 _initialScale{1};
};

}  // namespace game
