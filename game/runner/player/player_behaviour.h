#pragma once

#include <memory>
#include <vector>

#include "game/combat/abilities/ability_roulette_type.h"
#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/gun_location.h"
#include "game/combat/gun/weapon_types.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine

namespace game {

class GunBehaviour;
class PetBehaviour;
class RunnerMovementBehaviour;
class WeaponAbilityBehaviour;

/// The runner: it carries the gun and its clones down the lane, collects what it touches and pays for what hits it.
/// Its collider is on its own object, which has the tag and the layer "Player".
class PlayerBehaviour : public Component, public IHitReceiver {
public:
    using AbilityList = std::vector<std::shared_ptr<WeaponAbilityBehaviour>>;

    /// A pick went onto the roulette, where it now has this level, counted from 1.
    static inline StaticEvent<AbilityType, int> AbilitySelected;
    Event<> ReachedToEndingArea;
    /// It crossed the finish line.
    Event<bool> Completed;
    Event<int> MoneyDropped;

    static void Describe(Type<PlayerBehaviour>& type);

    void Initialize(AbilityRouletteType rouletteType, bool isPlayingTutorial);
    void StartPlaying();
    void Dispose();

    RunnerMovementBehaviour& Movement() const;
    void ToggleMovement(bool toggle);
    void KickBack(float distance, bool shouldDropMoney);
    /// Throws some of the player's money ahead as coins, and returns how much.
    int ScatterMoneyForward();

    /// Costs as many bonus years as `value`, and some money.
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return _isRunning; }

    // The guns

    /// Builds the gun, and from now on rebuilds it whenever the years reach another type.
    void RegisterGun();
    /// Empty before `RegisterGun`.
    Ref<GunBehaviour> CurrentWeapon() const { return _currentWeapon; }
    const std::vector<Ref<GunBehaviour>>& CloneWeapons() const { return _cloneWeapons; }
    /// What the gun's roulette holds, in the order of its segments.
    AbilityList Abilities() const;
    /// Brings the number of clones up to `count`; it never removes any.
    void AddClone(int count);
    /// The pet follows, without the delay.
    void ToggleShooting(bool toggle, float delay = 0);
    /// Spins the guns once while they grow to full size, or shrink to nothing.
    void PlaySwitchWeaponAnim(bool toggle, float delay = 0, Action callback = {});
    /// The guns fall to pieces.
    void DropWeapons();

private:
    void OnTriggerEnter(Collider& other) override;
    void AddConveyorPush(int direction);
    void ThrowCoin(int value);

    std::vector<Ref<GunBehaviour>> AllGuns() const;
    Ref<GunBehaviour> BuildGun(WeaponTypes gunType, AbilityList abilities, GunLocation location);
    void OnCurrentWeaponStatusChanged(bool init, const WeaponTypes& gunType);
    void RequestClones(int count);
    void LineUp();
    void Celebrate();
    void PlayUpgradeVfx();

    void OnAbilitySelectionActivated(int points);
    void OpenAbilitySelection();
    void OnAbilitySelected(AbilityType type);
    void OnAbilitySelectionClosed();

    Ref<BoxCollider> trigger;
    Ref<RunnerMovementBehaviour> movement;
    Ref<ParticleSystem> upgradeVfx;
    std::vector<AbilityType> initialAbilities;
    Ref<SceneObject> weaponParent;

    int _waitingMultipleGunCount = 0;     ///< Clones that were granted before there was a gun.
    int _conveyorSpeedMod = 0;            ///< The sum of the directions of the belts that it stands on.
    std::vector<int> _waitingSelections;  ///< The points of the open choice, and of those granted since it opened.
    bool _isRunning = false;
    bool _isPlayingTutorial = false;
    Ref<GunBehaviour> _currentWeapon;
    std::vector<Ref<GunBehaviour>> _cloneWeapons;
    Ref<PetBehaviour> _pet;
    AbilityRouletteType _abilityRouletteType = AbilityRouletteType::TwoSegment;
    WeaponTypes _levelStartWeaponType = WeaponTypes::None;
};

}  // namespace game
