#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/combat/abilities/ability_roulette_type.h"
#include "game/combat/gun/gun_location.h"
#include "game/combat/gun/weapon_part_types.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class ContinuousProjectileBehaviour;
class GunAudioBehaviour;
class GunSkinBehaviour;
class ProjectileBehaviour;
class WeaponAbilityBehaviour;
class WeaponAbilityRouletteBehaviour;
class WeaponPartBehaviour;
struct AbilityStats;
struct SkinData;

/// The player's gun, in a run or on show: its stats, its ability roulette, its firing and its six part slots.
class GunBehaviour : public Component {
public:
    using PartList = std::vector<Ref<WeaponPartBehaviour>>;

    /// Raised each time the roulette of any gun lands.
    static inline StaticEvent<GunBehaviour&, const WeaponAbilityBehaviour&> AbilityActivated;

    static void Describe(engine::Type<GunBehaviour>& description);

    /// Sets the roulette spinning, attaches the saved parts if `loadData`, and puts the equipped skin on. The gun must
    /// be active. It may be initialised again.
    void Init(Layer projectileLayer, bool useRunnerConfig, AbilityRouletteType rouletteType, bool loadData,
              std::vector<std::shared_ptr<WeaponAbilityBehaviour>> initialAbilities, game::GunLocation gunLocation);
    /// `Init` for a gun that is only looked at: with its saved parts, and its roulette hidden and still.
    void InitForDisplay();
    /// Stops everything and releases the parts; the caller then destroys the object.
    void Dispose();
    bool Initialized() const { return _initialized; }

    // Firing

    /// Switches firing and the roulette's spinning. The first shot comes after `delay` seconds.
    void ToggleAutoFire(bool toggle, float delay = 0);
    bool IsFiring() const { return _isFiring; }
    /// One shot of the active ability.
    void Fire();
    /// A factor on single shots, but not on beams.
    void SetDamageMultiplier(float dmgMultiplier) { _finalDamageMultiplier = dmgMultiplier; }
    bool HasAllRequirementsForFiring() const { return true; }

    // Stats with every bonus, worked out at each call. They need `Init`.

    float Damage() const;
    /// Shots in ten seconds.
    float FireRate() const;
    float Range() const;
    /// The active ability's row.
    const game::AbilityStats& AbilityStats() const;

    // Look and place

    Ref<WeaponAbilityRouletteBehaviour> AbilityRoulette() const { return abilityRoulette; }
    void ToggleRouletteVisibility(bool toggle);
    /// The guns float: there is no hand to show.
    void ToggleHand(bool /*toggle*/) {}
    void ApplySkin(const Asset<SkinData>& skinData);
    const Asset<SkinData>& AppliedSkinData() const { return _appliedSkinData; }
    /// Moves the gun, and the rest position of its recoil with it.
    void SetLocalPos(Vec3 pos);
    game::GunLocation GunLocation() const { return _gunLocation; }
    Ref<engine::Rigidbody> Rigidbody() const;

    // Part slots. Levels count from 1; 0 is an empty slot.

    /// The saved level of each slot of this gun type, in the order of `WeaponPartTypes`.
    std::vector<int> WeaponPartLevels() const;
    void SetWeaponPartLevels(const std::vector<int>& levels) const;
    /// Attaches the saved parts and the equipped charm.
    void LoadWeaponData();
    void SaveWeaponData() const;
    /// Raises a slot to `partLevel`, or as far as its list goes. False, and no callback, when that is no rise.
    bool AddPart(WeaponPartTypes partType, int partLevel, bool saveData, bool animate, Action callback = {});
    /// Raises the lowest slot by one level, so many times, without saving.
    void UpgradeWeaponParts(int upgradeLevelAmount);
    /// The next part of the slot that a merge piece of this level would go into; empty when every slot is full.
    Ref<WeaponPartBehaviour> GetLowestLevelPartForUpgrade(int partLevel) const;
    const PartList& GetPartList(WeaponPartTypes partType) const;
    /// Empty when the slot has no such level.
    Ref<WeaponPartBehaviour> GetWeaponPart(WeaponPartTypes partType, int level) const;
    const std::map<WeaponPartTypes, Ref<WeaponPartBehaviour>>& ActivePartDict() const { return _parts; }
    /// Shows, highlighted and in place of the attached part, what a piece of this level would give.
    void TogglePartPreview(bool toggle, WeaponPartTypes partType, int partLevel);
    void TogglePartPhysics(bool toggle);
    /// Lets every attached part drop.
    void FallToPieces();

    // The sums over the attached parts.

    float BonusDamage() const { return _bonusDamage; }
    float BonusFireRate() const { return _bonusFireRate; }
    float BonusRange() const { return _bonusRange; }

    // Authored, and so readable on a template. A maximum of 0 or less is no cap.

    WeaponTypes Type() const { return type; }
    float BaseDamage() const { return baseDamage; }
    float BaseFireRate() const { return baseFireRate; }
    float BaseRange() const { return baseRange; }
    float MaxDamage() const { return maxDamage; }
    float MaxFireRate() const { return maxFireRate; }
    float MaxFireRange() const { return maxFireRange; }
    /// Sideways spacing of guns that fly side by side.
    float GapBetweenBodies() const { return gapBetweenBodies; }
    Ref<SceneObject> LeftHandPoint() const { return _leftHandIK; }
    Ref<SceneObject> RightHandPoint() const { return _rightHandIK; }

private:
    void OnCreate() override;
    void OnAbilityActivated(const WeaponAbilityBehaviour& ability);

    Routine KeepFiring(float delay);
    Routine HoldBeam();
    Ref<ProjectileBehaviour> SpawnBullet() const;
    void PlayRecoil();

    void SpawnPart(WeaponPartBehaviour& part, bool animate);
    void Pump(Action callback);
    void DisposeParts();
    void SumBonuses();
    Ref<WeaponPartBehaviour> AttachedPart(WeaponPartTypes partType) const;
    /// Empty when a piece of this level would not raise the slot.
    Ref<WeaponPartBehaviour> PartThatRaises(WeaponPartTypes partType, int partLevel) const;
    int TopLevel(WeaponPartTypes partType) const { return int(GetPartList(partType).size()); }

    WeaponTypes type = WeaponTypes::None;
    float baseDamage = 0;
    float baseFireRate = 0;
    float baseRange = 0;
    float maxDamage = 0;
    float maxFireRate = 0;
    float maxFireRange = 0;
    float recoilDuration = 0;
    float recoilFactor = 0;
    float gapBetweenBodies = 0;
    Ref<ParticleSystem> muzzleFlashParticle;
    Ref<SceneObject> projectileSpawnPoint;
    Ref<SceneObject> _leftHandIK;
    Ref<SceneObject> _rightHandIK;
    Ref<GunAudioBehaviour> gunAudioBehaviour;
    Ref<GunSkinBehaviour> gunSkinBehaviour;
    std::map<AbilityRouletteType, Ref<WeaponAbilityRouletteBehaviour>> abilityRouletteDict;
    PartList magazineWeaponPartList;
    PartList scopeWeaponPartList;
    PartList gripWeaponPartList;
    PartList muzzleWeaponPartList;
    PartList attachmentWeaponPartList;
    PartList charmWeaponPartList;
    Ref<ParticleSystem> upgradeVfx;
    Ref<ParticleSystem> upgradeVfxExplosion;

    Ref<WeaponAbilityRouletteBehaviour> abilityRoulette;
    Ref<ContinuousProjectileBehaviour> _continuousProjectile;
    RoutineHandle _firingRoutine;
    Layer _projectileLayer;
    game::GunLocation _gunLocation = game::GunLocation::None;
    float _finalDamageMultiplier = 1;
    bool _isFiring = false;
    bool _useRunnerConfig = false;
    bool _initialized = false;
    Vec3 _initialLocalPos{0};
    Asset<SkinData> _appliedSkinData;

    std::map<WeaponPartTypes, Ref<WeaponPartBehaviour>> _parts;
    float _bonusDamage = 0;
    float _bonusFireRate = 0;
    float _bonusRange = 0;
    Tween _pump;
};

}  // namespace game
