/*
 * Replaces the beam's raycast with two other sources of damage: saws that circle the object and
 * hit on contact, and a blade launched forward at each Detect. SetAbilityData creates the saws and
 * stores the ability that Detect reads, so it has to come first. One angle, advanced at each
 * physics step, drives all the saws.
 */
#include "game/combat/projectiles/beams/rotating_saw_blade_projectiles_behaviour.h"

#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

void RotatingSawBladeProjectilesBehaviour::Describe(Type<RotatingSawBladeProjectilesBehaviour>& type) {
    type.Base<ContinuousProjectileBehaviour>()
        .Required("chainsawPrefab", &RotatingSawBladeProjectilesBehaviour::chainsawPrefab)
        .Required("projectilePrefab", &RotatingSawBladeProjectilesBehaviour::projectilePrefab)
        .Field("rotationSpeed", &RotatingSawBladeProjectilesBehaviour::rotationSpeed)
        .Field("radius", &RotatingSawBladeProjectilesBehaviour::radius);
}

void RotatingSawBladeProjectilesBehaviour::SetAbilityData(AbilityRef currentContinuousAbility) {
    ContinuousProjectileBehaviour::SetAbilityData(std::move(currentContinuousAbility));
    // Read from the member, since the parameter has been moved from. The fraction is dropped: 3.9
    // gives three saws, and anything below 1 gives none.
    const int count = TruncateToInt(Ability->AbilityStats().SpecialEffectValue);
    for (int i = 0; i < count; ++i) _chainsaws.push_back(chainsawPrefab.Instantiate(Object()));
    PlaceSaws();
}

void RotatingSawBladeProjectilesBehaviour::Detect(int damage, const std::vector<Ref<Collider>>& /*excludeList*/) {
    // Kept for the circling saws too, whose contacts deal the damage of the latest tick.
    _weaponBonusDamage = std::max(damage, 0);
    const auto blade = SpawnShot(projectilePrefab, Object().Position(), Object().Rotation());
    blade->Launch(Object().Forward(), Damage(), Ability->AbilityStats().Range);
    GrowIn(*blade);
}

void RotatingSawBladeProjectilesBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    const Ref<IHitReceiver> receiver = FindReceiver(touched);
    // Circling saws leave receivers that multiply shots alone.
    if (receiver && !receiver->MultipliesShots()) {
        ContinuousProjectileBehaviour::OnCollidedWithSomething(touched, contactPoint);
    }
}

void RotatingSawBladeProjectilesBehaviour::OnPhysicsStep() {
    _angle += rotationSpeed * Time::Step;
    PlaceSaws();
}

void RotatingSawBladeProjectilesBehaviour::PlaceSaws() {
    for (std::size_t i = 0; i < _chainsaws.size(); ++i) {
        // Spreads the saws evenly: four saws at an _angle of 0 stand at 0, 90, 180 and 270
        // degrees, and with a radius of 2 the second is at (0, 0, 2). Without saws the loop
        // doesn't run, so nothing is divided by zero.
        const float angle = _angle + 2 * Pi * float(i) / float(_chainsaws.size());
        _chainsaws[i]->SetLocalPosition(Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
        _chainsaws[i]->SetLocalEulerAngles(axis::Up * angle * RadToDeg);
    }
}

}  // namespace game
