/*
 * Shows an ability on a wedge and pulses the wedge's colour while it is highlighted. SetAbility
 * has to come before UpdateVisuals or a highlight, as both read CurrentAbility unchecked. The
 * pulse and UpdateVisuals write the same material colour, so the pulse is stopped before the plain
 * colour is put back.
 */
#include "game/combat/roulette/ability_roulette_segment_behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/graphics/image.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"

namespace game {

namespace {

constexpr float PulseTime = 0.25f;  ///< Each way.
constexpr Color White{1, 1, 1, 1};
constexpr Color UnlitStar{0, 0, 0, 0.66f};
constexpr Color HiddenStar{0, 0, 0, 0};

}  // namespace

void AbilityRouletteSegmentBehaviour::Describe(Type<AbilityRouletteSegmentBehaviour>& type) {
    type.Field("renderer", &AbilityRouletteSegmentBehaviour::renderer, ".")
        .Required("icon", &AbilityRouletteSegmentBehaviour::icon)
        .Field("stars", &AbilityRouletteSegmentBehaviour::stars)
        .Required("IconScaleAnim", &AbilityRouletteSegmentBehaviour::IconScaleAnim);
}

void AbilityRouletteSegmentBehaviour::SetAbility(AbilityRef ability) {
    CurrentAbility = std::move(ability);
    UpdateVisuals();
}

void AbilityRouletteSegmentBehaviour::UpdateVisuals() {
    renderer->OwnMaterial().color = CurrentAbility->AbilityData()->color;
    icon->SetSprite(CurrentAbility->AbilityData()->icon);
    // The index counts from 0, so index 1 lights two stars.
    UpdateStarVisuals(CurrentAbility->CurrentLevelIndex() + 1);
}

void AbilityRouletteSegmentBehaviour::UpdateStarVisuals(int level) {
    const Color unlit = level == 0 ? HiddenStar : UnlitStar;
    // With three stars, level 2 gives two white ones and a dim one; a level above the number of
    // stars lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color = i < level ? White : unlit;
}

void AbilityRouletteSegmentBehaviour::ToggleHighlight(bool toggle) {
    if (toggle == IsHighlighted() || !Object().IsActive()) return;
    if (toggle) {
        _pulse = StartRoutine(Pulse());
    } else {
        _pulse.Stop();
        UpdateVisuals();
    }
}

// Can run before the first SetAbility, when there is no colour to restore.
void AbilityRouletteSegmentBehaviour::OnEnable() {
    // Hiding the wheel ends a pulse wherever it is.
    if (CurrentAbility) renderer->OwnMaterial().color = CurrentAbility->AbilityData()->color;
}

Routine AbilityRouletteSegmentBehaviour::Pulse() {
    // Read once, so a running pulse keeps the colour of the ability it began with.
    const Color base = CurrentAbility->AbilityData()->color;
    float step = Time::Step;
    for (float timer = 0;; timer += step) {
        // The timer's sign picks the new direction. With a step of 0.02 it climbs to 0.26, turns
        // back, falls below 0 and climbs again.
        if (timer < 0 || timer > PulseTime) step = std::copysign(step, -timer);
        renderer->OwnMaterial().color = Lerp(base, White, timer / PulseTime);
        co_await PhysicsStep();
    }
}

}  // namespace game
