/*
 * Runs the wheel as an endless routine. Each round of Spin picks a segment, lets StartTurning
 * start the tweens, waits for as long as they take and calls Land, which makes the segment's
 * ability the active one for its duration. Init has to come first, as it fills the segments and
 * starts the loop. AddAbility does not turn the wheel itself: it leaves a request in
 * _initialAbilityTypeToActivate, which Spin takes up at the start of its next round.
 */
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"

#include "engine/tween/tween_animation.h"
#include "framework/services/audio.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/roulette/ability_roulette_segment_behaviour.h"
#include "game/combat/roulette/roulette_lights_behaviour.h"

namespace game {

namespace {

constexpr int FullTurn = 360;

}  // namespace

void WeaponAbilityRouletteBehaviour::Describe(Type<WeaponAbilityRouletteBehaviour>& type) {
    using Self = WeaponAbilityRouletteBehaviour;
    type.Required("rotateTargets", &Self::rotateTargets)
        .Required("segments", &Self::segments)
        .Required("audioSource", &Self::audioSource)
        .Field("spinSound", &Self::spinSound)
        .Field("spinEndSound", &Self::spinEndSound)
        .Required("rouletteLights", &Self::rouletteLights)
        .Required("container", &Self::container)
        .Check(&Self::CheckSegments);
}

void WeaponAbilityRouletteBehaviour::CheckSegments() const {
    // With no segments there would be nothing to pick at random, and SectorAngle would divide by
    // zero.
    if (segments.empty()) throw std::invalid_argument("a roulette needs at least one segment");
}

void WeaponAbilityRouletteBehaviour::Init(const Abilities& initialAbilities) {
    // Abilities beyond the number of segments are left out.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i]->SetAbility(i < initialAbilities.size() ? initialAbilities[i] : MakeAbility(AbilityType::Default));
    }
    const int index = Random::Range(0, int(segments.size()));
    // Gives the gun an active ability before the first turn has ended, without the lights, sound
    // and highlight of a landing.
    Activate(*segments[index]);
    for (const auto& target : rotateTargets) target->SetLocalEulerAngles({0, SectorAngle(index), 0});
    ToggleSpin(true);
}

void WeaponAbilityRouletteBehaviour::Dispose() {
    // Stopped first, so that no landing or new turn can start the tweens again once they are
    // killed.
    ToggleSpin(false);
    for (const auto& segment : segments) segment->IconScaleAnim->Kill();
    for (const auto& target : rotateTargets) tween::Kill(target);
}

void WeaponAbilityRouletteBehaviour::ToggleSpin(bool toggle) {
    if (toggle == IsSpinning()) return;
    if (toggle) {
        _spinRoutine = StartRoutine(Spin());
    } else {
        _spinRoutine.Stop();
    }
}

void WeaponAbilityRouletteBehaviour::ToggleVisibility(bool toggle) {
    if (!toggle) StopSound();
    container->SetActive(toggle);
}

void WeaponAbilityRouletteBehaviour::SetSize(float share) {
    container->SetLocalScale(share);
}

bool WeaponAbilityRouletteBehaviour::AddAbility(AbilityType type) {
    auto segment = TryGetAbilitySegment(type);
    if (!segment) segment = TryGetAbilitySegment(AbilityType::Default);
    // With neither a holder nor an empty segment, this gives false without reaching the overload
    // that logs an error.
    return segment && AddAbility(type, segment);
}

bool WeaponAbilityRouletteBehaviour::AddAbility(AbilityType type,
                                                Ref<AbilityRouletteSegmentBehaviour> overrideSegment) {
    if (!overrideSegment) {
        Log::Error("There is not Available Slot for New Ability on the Roulette");
        return false;
    }
    AbilityRef ability = overrideSegment->CurrentAbility;
    if (ability->Type() == type) {
        // Raised on the shared object itself, so whoever else holds this ability sees the new
        // level too.
        ability->SetCurrentLevelIndex(ability->CurrentLevelIndex() + 1);
    } else {
        // The newcomer takes over the level index of the ability it replaces. The segment is not
        // touched until the type has been checked, so a refusal leaves it as it was.
        ability = MakeAbility(type, ability->CurrentLevelIndex());
        // It has no data, or is blacklisted.
        if (ability->Type() != type) return false;
    }
    // Needed even when the ability is the same object, because this redraws the stars.
    overrideSegment->SetAbility(ability);
    // Waits until the current hold is over. A second ability added before then replaces this
    // request.
    _initialAbilityTypeToActivate = type;
    return true;
}

WeaponAbilityRouletteBehaviour::Abilities WeaponAbilityRouletteBehaviour::GetSegmentAbilities() const {
    Abilities abilities;
    for (const auto& segment : segments) abilities.push_back(segment->CurrentAbility);
    return abilities;
}

Ref<AbilityRouletteSegmentBehaviour> WeaponAbilityRouletteBehaviour::TryGetAbilitySegment(AbilityType type) const {
    for (const auto& segment : segments) {
        if (segment->CurrentAbility && segment->CurrentAbility->Type() == type) return segment;
    }
    return {};
}

Routine WeaponAbilityRouletteBehaviour::Spin() {
    // A spin stopped during a hold never reached the line that ends the highlight.
    for (const auto& segment : segments) segment->ToggleHighlight(false);
    while (true) {
        int index = Random::Range(0, int(segments.size()));
        float duration = AbilityRouletteSpinDurationInSeconds;
        // Taken and cleared in one step, so that a request serves for one round.
        if (const auto picked = std::exchange(_initialAbilityTypeToActivate, AbilityType::Default);
            picked != AbilityType::Default) {
            const auto holder = std::find(segments.begin(), segments.end(), TryGetAbilitySegment(picked));
            // If the requested type has left the wheel by now, the random index stands, still
            // without a turn.
            if (holder != segments.end()) index = int(holder - segments.begin());
            duration = 0;
        }
        StartTurning(index, duration);
        // The landing follows this wait and not the end of the tween, so both must use the same
        // duration.
        co_await Seconds(duration);

        Land(*segments[index]);
        // Land has just set _activeAbility, so this is the duration of the segment landed on.
        co_await Seconds(_activeAbility->Duration());
        segments[index]->ToggleHighlight(false);
    }
}

void WeaponAbilityRouletteBehaviour::StartTurning(int index, float duration) {
    // With 8 segments, index 3 stands at 135 degrees, and four full turns make that 1575.
    // Beyond360 below keeps those turns from being cut down to the shortest way.
    const Vec3 angles{0, SectorAngle(index) + AbilityRouletteSpinFullCycleCount * FullTurn, 0};
    for (const auto& target : rotateTargets) {
        // A turn that was still running out after a stop would otherwise pull at the same
        // rotation.
        tween::Kill(target);
        tween::LocalRotate(target, angles, duration, RotateMode::Beyond360)
            .Ease(Ease::InOutSine)
            .OnComplete(this, [this] {
                // Stopped on the way, it has no landing to end the sound.
                if (!IsSpinning()) StopSound();
            });
    }
    PlaySound(spinSound, true);
    rouletteLights->StartRollingLights();
}

void WeaponAbilityRouletteBehaviour::Land(AbilityRouletteSegmentBehaviour& segment) {
    // The rolling pattern has no end of its own; it is the new pattern that stops it.
    rouletteLights->StartFlashingLights();
    segment.IconScaleAnim->Restart();
    StopSound();
    PlaySound(spinEndSound, false);
    Activate(segment);
    segment.ToggleHighlight(true);
}

void WeaponAbilityRouletteBehaviour::Activate(const AbilityRouletteSegmentBehaviour& segment) {
    // A copy of the pointer, which keeps the ability alive through the event even if a handler
    // gives the segment another one.
    const AbilityRef ability = segment.CurrentAbility;
    // Set before the event, so that a handler that asks for ActiveAbility gets the new one.
    _activeAbility = ability;
    AbilityActivated.Raise(*ability);
}

void WeaponAbilityRouletteBehaviour::PlaySound(const Asset<Sound>& clip, bool loop) {
    audioSource->clip = clip;
    audioSource->loop = loop;
    // A source that is switched off still gets its clip and loop setting but does not play.
    if (audioSource->IsActiveAndEnabled()) Audio::Instance()->Play(audioSource);
}

void WeaponAbilityRouletteBehaviour::StopSound() {
    audioSource->Stop();
    audioSource->loop = false;
}

float WeaponAbilityRouletteBehaviour::SectorAngle(int index) const {
    // The division is between whole numbers: 8 segments get 45 degrees each, and 7 get 51.
    return float(index * (FullTurn / int(segments.size())));
}

}  // namespace game
