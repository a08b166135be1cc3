#pragma once

#include <memory>
#include <vector>

#include "game/combat/abilities/ability_type.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class Sound;
}  // namespace engine

namespace game {

class AbilityRouletteSegmentBehaviour;
class RouletteLightsBehaviour;
class WeaponAbilityBehaviour;

/// The wheel on a gun. It spins, lands on a segment, holds that segment's ability active for a while, and spins again.
class WeaponAbilityRouletteBehaviour : public Component {
public:
    using Abilities = std::vector<std::shared_ptr<WeaponAbilityBehaviour>>;

    static constexpr float AbilityRouletteSpinDurationInSeconds = 2;
    static constexpr int AbilityRouletteSpinFullCycleCount = 4;

    static void Describe(Type<WeaponAbilityRouletteBehaviour>& type);

    /// Fills the segments, activates a random one at once and starts spinning. Segments beyond the list get
    /// `Default`.
    void Init(const Abilities& initialAbilities);
    void Dispose();
    /// Stopping leaves the active ability in force; a turn that is under way runs out without landing.
    void ToggleSpin(bool toggle);
    bool IsSpinning() const { return _spinRoutine.IsRunning(); }
    /// A hidden wheel goes on spinning, in silence.
    void ToggleVisibility(bool toggle);
    /// Draws the wheel at `share` of its authored size, so that wheels side by side keep apart.
    void SetSize(float share);

    /// Raises the ability's level if the wheel holds it, or else puts it on an empty segment; the next spin then lands
    /// on it at once. False when there is no place for it.
    bool AddAbility(AbilityType type);
    /// The same on one segment, whatever that holds.
    bool AddAbility(AbilityType type, Ref<AbilityRouletteSegmentBehaviour> overrideSegment);

    const std::shared_ptr<WeaponAbilityBehaviour>& ActiveAbility() const { return _activeAbility; }
    /// The segments' own abilities, not copies, in wheel order.
    Abilities GetSegmentAbilities() const;
    /// The first one that holds `type`; may be empty.
    Ref<AbilityRouletteSegmentBehaviour> TryGetAbilitySegment(AbilityType type) const;

    Event<const WeaponAbilityBehaviour&> AbilityActivated;

private:
    void CheckSegments() const;
    Routine Spin();
    void StartTurning(int index, float duration);
    void Land(AbilityRouletteSegmentBehaviour& segment);
    void Activate(const AbilityRouletteSegmentBehaviour& segment);
    void PlaySound(const Asset<Sound>& clip, bool loop);
    void StopSound();
    /// Degrees at which a segment faces the pointer.
    float SectorAngle(int index) const;

    std::vector<Ref<SceneObject>> rotateTargets;
    std::vector<Ref<AbilityRouletteSegmentBehaviour>> segments;
    Ref<AudioSource> audioSource;
    Asset<Sound> spinSound;
    Asset<Sound> spinEndSound;
    Ref<RouletteLightsBehaviour> rouletteLights;
    Ref<SceneObject> container;

    AbilityType _initialAbilityTypeToActivate = AbilityType::Default;  ///< `Default` means none.
    RoutineHandle _spinRoutine;
    std::shared_ptr<WeaponAbilityBehaviour> _activeAbility;
};

}  // namespace game
