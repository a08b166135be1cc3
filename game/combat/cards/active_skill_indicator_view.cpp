/*
 * Listens to the guns during a level and keeps two displays: badges for what the side guns carry,
 * and floating names for abilities that have just become active. Each activation updates
 * `_carried`, from which the badges are rebuilt in full, and may put a name in the queue. The
 * queue drains itself: one pass floats all waiting names as a line and books the next pass for
 * when that line is over, until a pass finds nothing. `_isFloatingTextFloating` marks that a pass
 * is booked, so there is one chain at a time.
 */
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

constexpr float NameDuration = 1;
constexpr const char* NameGap = "   ";
constexpr const char* CountFormat = "x{}";

bool IsSideGun(GunLocation location) {
    return location == GunLocation::Left || location == GunLocation::Right;
}

std::string Tinted(const WeaponAbilityData& ability) {
    // Clamped so that each channel fits two hex digits: 0.5 gives 127.5, rounds to 128 and prints
    // as 80, while 1.4 counts as 1 and prints as FF.
    const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    const Color color = ability.color;
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g), channel(color.b),
                       ability.abilityName);
}

}  // namespace

void ActiveSkillIndicatorElement::Describe(Type<ActiveSkillIndicatorElement>& type) {
    type.Required("backgroundImage", &ActiveSkillIndicatorElement::backgroundImage)
        .Required("activeSkillIcon", &ActiveSkillIndicatorElement::activeSkillIcon)
        .Required("titleText", &ActiveSkillIndicatorElement::titleText)
        .Required("countDot", &ActiveSkillIndicatorElement::countDot);
}

void ActiveSkillIndicatorElement::SetActiveSkill(AbilityType abilityType) {
    const Asset<WeaponAbilityData> data = AssetController::Instance()->GetWeaponAbilityData(abilityType);
    if (!data) return;
    activeSkillIcon->SetSprite(data->icon);
    backgroundImage->SetColor(data->color);
    titleText->SetText(data->abilityName);
}

void ActiveSkillIndicatorElement::SetGunCount(int count) {
    countDot->SetActive(count > 1);
    countDot->GetInChildren<Text>(Inactive::Include)->SetText(fmt::format(CountFormat, count));
}

void ActiveSkillIndicatorView::Describe(Type<ActiveSkillIndicatorView>& type) {
    type.Required("activeSkillIndicators", &ActiveSkillIndicatorView::activeSkillIndicators)
        .Field("yDif", &ActiveSkillIndicatorView::yDif);
}

void ActiveSkillIndicatorView::OnEnable() {
    LevelBehaviour::Started.Subscribe(this, &ActiveSkillIndicatorView::OnLevelStarted);
    LevelBehaviour::Completed.Subscribe(this, &ActiveSkillIndicatorView::Reset);
    Reset();
}

void ActiveSkillIndicatorView::OnDisable() {
    LevelBehaviour::Started.Unsubscribe(this);
    LevelBehaviour::Completed.Unsubscribe(this);
    GunBehaviour::AbilityActivated.Unsubscribe(this);
}

void ActiveSkillIndicatorView::OnLevelStarted() {
    // Also drops the activation subscription, so that a second start without a completion in
    // between does not leave two.
    Reset();
    GunBehaviour::AbilityActivated.Subscribe(this, &ActiveSkillIndicatorView::OnAbilityActivated);
}

// Leaves `_floatingNames` and the flag alone, because a pass may still be booked. That pass finds
// the queue empty and clears both.
void ActiveSkillIndicatorView::Reset() {
    GunBehaviour::AbilityActivated.Unsubscribe(this);
    _carried.clear();
    _waitingNames.clear();
    ShowBadges();
}

void ActiveSkillIndicatorView::OnAbilityActivated(GunBehaviour& gun, const WeaponAbilityBehaviour& ability) {
    if (!Carry(gun.GunLocation(), ability.Type())) return;
    ShowBadges();
    // A gun that goes back to `Default` updates its badge, but there is no name to announce.
    if (ability.Type() != AbilityType::Default) QueueName(gun, ability.AbilityData());
}

bool ActiveSkillIndicatorView::Carry(GunLocation location, AbilityType type) {
    if (!IsSideGun(location)) return false;
    const auto known = std::ranges::find(_carried, location, &Carried::location);
    // A known gun keeps its place in the order and only changes its type, even to `Default`.
    if (known != _carried.end()) {
        known->type = type;
        return true;
    }
    // A new gun needs a real ability and a free badge. This keeps `_carried` no longer than the
    // row of badges, so the merged list in `ShowBadges` always fits.
    if (type == AbilityType::Default || _carried.size() >= activeSkillIndicators.size()) return false;
    _carried.push_back({location, type});
    return true;
}

void ActiveSkillIndicatorView::ShowBadges() {
    std::vector<std::pair<AbilityType, int>> shown;
    for (const Carried& carried : _carried) {
        // Merges equal types in order of first appearance: guns with A, B and A give A with 2 and
        // B with 1.
        const auto same = std::ranges::find(shown, carried.type, &std::pair<AbilityType, int>::first);
        if (same != shown.end()) {
            ++same->second;
        } else {
            shown.emplace_back(carried.type, 1);
        }
    }
    for (std::size_t index = 0; index < activeSkillIndicators.size(); ++index) {
        const Ref<ActiveSkillIndicatorElement>& badge = activeSkillIndicators[index];
        badge->Object().SetActive(index < shown.size());
        if (index >= shown.size()) continue;
        badge->SetActiveSkill(shown[index].first);
        badge->SetGunCount(shown[index].second);
    }
}

void ActiveSkillIndicatorView::QueueName(Ref<GunBehaviour> gun, const Asset<WeaponAbilityData>& ability) {
    // A type that is on the screen or already waiting is not queued again, so two guns that gain
    // the same ability give one name.
    const bool isFloating = std::ranges::find(_floatingNames, ability->type) != _floatingNames.end();
    const bool isWaiting =
        std::ranges::any_of(_waitingNames, [&](const Name& name) { return name.ability->type == ability->type; });
    if (isFloating || isWaiting) return;
    _waitingNames.push_back({ability, gun});
    // To the next frame, so that guns that land together share a line.
    if (!std::exchange(_isFloatingTextFloating, true)) {
        CoroutineController::DoAfterFrame({this, &ActiveSkillIndicatorView::FloatWaitingNames});
    }
}

void ActiveSkillIndicatorView::FloatWaitingNames() {
    _floatingNames.clear();
    std::vector<Name> names = std::exchange(_waitingNames, {});
    // A gun may have gone while its name waited, and its position is needed below.
    std::erase_if(names, [](const Name& name) { return !name.gun; });
    if (names.empty()) {
        _isFloatingTextFloating = false;
        return;
    }

    // Builds up the mean position of the guns: two at x = -2 and x = 4 add -1 and 2, which puts
    // the line at 1.
    Vec3 position{0};
    std::string line;
    for (const Name& name : names) {
        _floatingNames.push_back(name.ability->type);
        position += name.gun->Object().Position() / float(names.size());
        line += line.empty() ? "" : NameGap;
        // A lone name takes its colour from the animation call below. Several on one line each
        // need their own colour tag.
        line += names.size() == 1 ? name.ability->abilityName : Tinted(*name.ability);
    }
    FloatingTextController::Instance()->PlayAnimation(line, position, names.front().ability->color, {}, NameDuration,
                                                      yDif, true);
    // Books the next pass even if nothing is waiting, since that pass is what clears the flag and
    // the list of floating names.
    CoroutineController::DoAfterGivenTime(NameDuration, {this, &ActiveSkillIndicatorView::FloatWaitingNames});
}

}  // namespace game
