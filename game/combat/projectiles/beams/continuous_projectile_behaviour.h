#pragma once

#include <vector>

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// A beam. It is never launched: its weapon holds it at the muzzle and has it deal damage at every firing tick.
class ContinuousProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<ContinuousProjectileBehaviour>& type);

    /// Hangs it on `muzzle`, where it is now, and hands it its ability.
    void AttachTo(SceneObject& muzzle, AbilityRef ability);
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
    void OnCreate() override { _initialScale = Object().Scale(); }
    void OnStart() override;
    /// Keeps its size in the world while the gun swells and shrinks.
    void OnFrame() override;

    float maxDistance = 10;
    LayerMask DetectTargets;
    AbilityRef Ability;
    Vec3 _initialScale{1};  ///< In the world, before any gun that is still growing can have stretched it.

private:
    Template<ProjectileBehaviour> collectableMagazinePrefab;
};

/// Destroys the beam that a weapon holds, if there is one, and lets go of it at once.
void DestroyBeam(Ref<ContinuousProjectileBehaviour>& beam);

}  // namespace game
