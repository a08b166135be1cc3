#include "tools/playtest/bot/card_choice.h"

#include "engine/ui/screen_contents.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/runner/player/player_behaviour.h"
#include "tools/playtest/bot/lane_choice.h"
#include "tools/playtest/bot/quest_needs.h"

namespace playtest {

using namespace game;

namespace {

/// More than any difference in strength.
constexpr float Priority = 100;

/// Damage a second, in plain guns, as far as the card tells it.
float Strength(const WeaponAbilityBehaviour& ability) {
    const bool firesSeveral = ability.Type() == AbilityType::MultiShot;
    return ability.DamageMultiplier() * ability.FireRateMultiplier() *
           (firesSeveral ? ability.AbilityStats().SpecialEffectValue : 1);
}

/// Filling the wheel comes first, unless a quest asks for stars.
float Worth(const Asset<WeaponAbilityData>& card) {
    int stars = 0;
    for (const AbilityRef& held : CurrentRunner()->Abilities()) {
        if (held->Type() == card->type) stars = held->CurrentLevelIndex() + 1;
    }
    const bool wantsStars = IsQuestOpen(MissionType::GetSkillTo3Star1Time, MissionType::GetSkillTo3Star10Time);
    return Strength({card, stars}) + Priority * float(wantsStars ? stars : stars == 0);
}

}  // namespace

std::optional<Vec2> BestCard(const ScreenContents& screen) {
    std::optional<Vec2> best;
    float bestWorth = 0;
    for (const ScreenContents::Pressable& pressable : screen.pressables) {
        const auto card = pressable.object->GetInParents<AbilitySelectionViewElement>();
        if (!card || Worth(card->Data()) <= bestWorth) continue;
        best = pressable.point;
        bestWorth = Worth(card->Data());
    }
    return best;
}

}  // namespace playtest
