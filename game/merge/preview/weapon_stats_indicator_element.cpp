/*
 * Shows a gun's rank and eases three bars towards its stats. UpdateStats turns the gun's values
 * into target fractions, and the physics step then moves the bars towards them, so a change of
 * stats is never drawn at once. Toggle decides whether the block is open, and the bars move only
 * while it is. UpdateStats has to be called again whenever the gun's stats change, since the
 * targets are not read from the gun in between.
 */
#include "game/merge/preview/weapon_stats_indicator_element.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/shell/state/game_config.h"

namespace game {

namespace {

constexpr float FillSpeed = 5;  ///< Shares of the remaining way in a second.

std::string RankText(int rank) {
    return std::to_string(rank) + (rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th");
}

void Glide(Image& bar, float target) {
    bar.SetFillAmount(Lerp(bar.FillAmount(), target, Time::Step * FillSpeed));
}

}  // namespace

void WeaponStatsIndicatorElement::Describe(Type<WeaponStatsIndicatorElement>& type) {
    using Element = WeaponStatsIndicatorElement;
    type.Required("content", &Element::content)
        .Required("gunRankText", &Element::gunRankText)
        .Required("powerBarImage", &Element::powerBarImage)
        .Required("fireRateBarImage", &Element::fireRateBarImage)
        .Required("fireRangeBarImage", &Element::fireRangeBarImage);
}

void WeaponStatsIndicatorElement::Init(Ref<GunBehaviour> gun) {
    SetActiveWeapon(gun);
    Toggle(true);
}

void WeaponStatsIndicatorElement::SetActiveWeapon(Ref<GunBehaviour> gun) {
    _activeGun = gun;
    UpdateStats();
}

void WeaponStatsIndicatorElement::UpdateStats() {
    // Without a gun the rank and the targets stay as they were.
    if (!_activeGun) return;
    const GunBehaviour& gun = *_activeGun;
    // The rank is the number of the gun's type in its enumeration.
    gunRankText->SetText(RankText(int(gun.Type())));
    // Each target is the base value plus the bonus, as a share of the greatest value.
    _powerProgress = (gun.BaseDamage() + gun.BonusDamage()) / gun.MaxDamage();
    _fireRateProgress = (gun.BaseFireRate() + gun.BonusFireRate()) / gun.MaxFireRate();
    _fireRangeProgress = (gun.BaseRange() + gun.BonusRange()) / gun.MaxFireRange();
}

void WeaponStatsIndicatorElement::Toggle(bool toggle) {
    // The configuration is asked at each call, so a change to it shows only at the next Toggle.
    _isOpen = toggle && GameConfig::GunStatIndicatorEnabled();
    content->SetActive(_isOpen);
}

void WeaponStatsIndicatorElement::OnPhysicsStep() {
    if (_isOpen) FillStatProgress();
}

void WeaponStatsIndicatorElement::FillStatProgress() {
    Glide(*powerBarImage, _powerProgress);
    Glide(*fireRateBarImage, _fireRateProgress);
    Glide(*fireRangeBarImage, _fireRangeProgress);
}

}  // namespace game
