#pragma once

#include <vector>

#include "game/combat/enemies/body/character_behaviour.h"

namespace engine {
class AudioSource;
class Sound;
}  // namespace engine

namespace game {

class CollectibleMoneyBehaviour;
class EnemyArmorBehaviour;
class PlayerBehaviour;

/// Waits at its post or patrols, and fires straight ahead from when it notices the player until the player has run
/// past. Once a hit has made it find the player, it no longer stops. It leaves money when it dies.
class EnemyBehaviour : public CharacterBehaviour {
public:
    /// With whether it wore armour, broken or not.
    static inline StaticEvent<bool> EnemyDied;

    static void Describe(Type<EnemyBehaviour>& type);

    void Init() override;
    void Dispose() override;
    void Die() override;
    Layer ProjectileLayer() const override { return Layer::Named("EnemyProjectile"); }
    /// Goes to the armour while there is any.
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;

    Ref<PlayerBehaviour> TryDetectPlayerInRadius(float radius) const;
    void OnPlayerDetected(Ref<PlayerBehaviour> target);
    void OnPlayerPassedBy() { ToggleAttack(false); }
    void ToggleAttack(bool toggle);
    void DropPrize();
    void OnArmorBroken();

    /// Empty until it has noticed the player.
    Ref<PlayerBehaviour> Target() const { return _target; }
    /// While it strafes, it walks without turning.
    bool UseStrafeControls() const { return _useStrafeControls; }
    void SetUseStrafeControls(bool strafe);

private:
    void CheckPatrol() const;
    Routine Watch();
    Routine Patrol();

    bool canMove = false;  ///< Walks towards the player, unless it patrols.
    float playerDetectionRadius = 20;
    Template<CollectibleMoneyBehaviour> moneyPrefab;
    int dropPrizeAmount = 0;  ///< Pickups.
    Ref<AudioSource> audioSource;
    Asset<Sound> hitSound;
    Asset<Sound> armorHitSound;
    Ref<EnemyArmorBehaviour> armor;
    bool isPatrollingEnabled = false;
    std::vector<Ref<SceneObject>> patrollingPath;
    bool patrolLoopEnabled = false;
    bool patrolWaitUntilHit = false;

    Ref<PlayerBehaviour> _target;
    RoutineHandle _playerDetectionRoutine;
    RoutineHandle _patrollingRoutine;
    bool _isAlert = false;  ///< Until it has seen the player run past: a hit makes it look for the player.
    bool _isAtPatrolPoint = false;
    bool _useStrafeControls = false;
};

/// The player, if a sphere touches it.
Ref<PlayerBehaviour> PlayerWithin(Vec3 center, float radius);

}  // namespace game
