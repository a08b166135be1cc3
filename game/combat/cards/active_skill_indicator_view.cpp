#include "game/combat/cards/active_skill_indicator_view.h"

#include "engine/ui/ui.h"
#include "framework/services/coroutine_controller.h"
#include "framework/services/floating_text.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/state/asset_controller.h"

namespace game {

namespace {

/// A name that follows another sooner than this waits this long, so that both can be read.
constexpr float NameSpacing = 0.5f;
constexpr float NameDuration = 1;

}  // namespace

void ActiveSkillIndicatorElement::Describe(Type<ActiveSkillIndicatorElement>& type) {
    type.Required("backgroundImage", &ActiveSkillIndicatorElement::backgroundImage)
        .Required("activeSkillIcon", &ActiveSkillIndicatorElement::activeSkillIcon)
        .Required("titleText", &ActiveSkillIndicatorElement::titleText);
}

void ActiveSkillIndicatorElement::SetActiveSkill(AbilityType abilityType) {
    const Asset<WeaponAbilityData> data = AssetController::Instance()->GetWeaponAbilityData(abilityType);
    if (!data) return;
    activeSkillIcon->SetSprite(data->icon);
    backgroundImage->SetColor(data->color);
    titleText->SetText(data->abilityName);
}

void ActiveSkillIndicatorView::Describe(Type<ActiveSkillIndicatorView>& type) {
    type.Required("activeSkillIndicators", &ActiveSkillIndicatorView::activeSkillIndicators)
        .Field("yDif", &ActiveSkillIndicatorView::yDif);
}

void ActiveSkillIndicatorView::OnEnable() {
    LevelBehaviour::Started.Subscribe(this, &ActiveSkillIndicatorView::OnLevelStarted);
    LevelBehaviour::Completed.Subscribe(this, &ActiveSkillIndicatorView::Reset);
    Reset();
    _isFloatingTextFloating = false;
}

void ActiveSkillIndicatorView::OnDisable() {
    LevelBehaviour::Started.Unsubscribe(this);
    LevelBehaviour::Completed.Unsubscribe(this);
    GunBehaviour::AbilityActivated.Unsubscribe(this);
}

void ActiveSkillIndicatorView::OnLevelStarted() {
    Reset();
    GunBehaviour::AbilityActivated.Subscribe(this, &ActiveSkillIndicatorView::OnAbilityActivated);
}

void ActiveSkillIndicatorView::Reset() {
    GunBehaviour::AbilityActivated.Unsubscribe(this);
    _indicatorGunMapper.clear();
    for (const auto& badge : activeSkillIndicators) badge->Object().SetActive(false);
}

void ActiveSkillIndicatorView::OnAbilityActivated(GunBehaviour& gun, const WeaponAbilityBehaviour& ability) {
    const Ref<ActiveSkillIndicatorElement> badge = BadgeFor(gun.GunLocation(), ability.Type());
    if (!badge) return;
    badge->Object().SetActive(true);
    badge->SetActiveSkill(ability.Type());
    if (ability.Type() != AbilityType::Default) FloatName(gun, ability.AbilityData());
}

Ref<ActiveSkillIndicatorElement> ActiveSkillIndicatorView::BadgeFor(GunLocation location, AbilityType type) {
    if (_indicatorGunMapper.contains(location)) return _indicatorGunMapper[location];
    const bool isSideGun = location == GunLocation::Left || location == GunLocation::Right;
    const std::size_t next = _indicatorGunMapper.size();
    if (type == AbilityType::Default || !isSideGun || next >= activeSkillIndicators.size()) return {};
    return _indicatorGunMapper[location] = activeSkillIndicators[next];
}

void ActiveSkillIndicatorView::FloatName(Ref<GunBehaviour> gun, const Asset<WeaponAbilityData>& ability) {
    const auto play = [this, gun, ability] {
        if (!gun) return;
        FloatingTextController::Instance()->PlayAnimation(ability->abilityName, gun->Object().Position(),
                                                          ability->color, {}, NameDuration, yDif, true);
    };
    CoroutineController::DoAfterGivenTime(_isFloatingTextFloating ? NameSpacing : 0, {this, play});

    if (std::exchange(_isFloatingTextFloating, true)) return;
    CoroutineController::DoAfterGivenTime(NameSpacing, {this, [this] { _isFloatingTextFloating = false; }});
}

}  // namespace game
