/*
 * Runs an ability choice from the first deal of cards to the closing callback. Binding deals the
 * cards and listens for their clicks; a pick goes to the model's callback, and then the view deals
 * again or closes, depending on the points left. The pool is worked out anew for each deal from
 * what the gun's roulette holds at that moment. Picks and re-rolls share one gate,
 * `_acceptsInput`, which stays shut while cards are being swapped. In the tutorial the callback
 * waits until the card has flown to the roulette.
 */
#include "game/combat/cards/ability_selection_view_controller.h"

#include <fmt/core.h>

#include "engine/tween/tween_animation.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_system.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

/// For each half of a re-roll: the old cards going, and the new ones coming.
constexpr float DealTime = 0.2f;

/// The run level index that picking `type` would give: 0 unless the wheel holds it already.
int LevelAfterPick(const std::vector<AbilityRef>& wheel, AbilityType type) {
    for (const AbilityRef& held : wheel) {
        if (held->Type() == type) return held->CurrentLevelIndex() + 1;
    }
    return 0;
}

}  // namespace

void AbilitySelectionViewController::Close() {
    // Subscribed before the base class starts to close, so the unmounting is in place however soon
    // the closing ends.
    OnClosed({this, [this] { UISystem::Unmount(this); }});
    UiController::Close();
}

void AbilitySelectionView::Describe(Type<AbilitySelectionView>& type) {
    using Self = AbilitySelectionView;
    type.Base<PopupView>()
        .Required("elements", &Self::elements)
        .Required("container", &Self::container)
        .Required("controls", &Self::controls)
        .Required("caption", &Self::caption)
        .Required("remainedSpText", &Self::remainedSpText)
        .Required("rewardedButton", &Self::rewardedButton)
        .Required("dimmer", &Self::dimmer)
        .Required("unmask", &Self::unmask)
        .Required("hands", &Self::hands)
        .Field("cardScaleAnimations", &Self::cardScaleAnimations);
}

bool AbilitySelectionView::IsTutorial() {
    return PlayerData::CompletedLevelCount() == 0;
}

void AbilitySelectionView::Open() {
    if (Opened() || Animating()) return;
    // With nothing to offer, the popup closes instead of opening, and the tutorial does not start.
    if (GetUpgradableAbilityPool().empty()) return Controller().Close();
    PopupView::Open();
    if (IsTutorial()) StartTutorial();
}

void AbilitySelectionView::Close() {
    // Shut first, so that a click on a card that is still visible during the closing picks
    // nothing.
    AcceptInput(false);
    _handSwitching.Stop();
    // The callback leaves the model before it runs, so code inside it that leads back here cannot
    // run it a second time.
    std::exchange(Model().OnAbilitySelectionClosed, {})();
    PopupView::Close();
}

void AbilitySelectionView::Dispose() {
    PopupView::Dispose();
    for (const auto& card : elements) card->Dispose();
}

void AbilitySelectionView::Bind() {
    AbilitySelectionViewElement::Selected.Subscribe(this, &AbilitySelectionView::OnAbilitySelected);
    rewardedButton->SetRewardSource("SkillSelectionRerollButton");
    rewardedButton->Resolved.Subscribe(this, &AbilitySelectionView::OnRewardedButtonResolved);
    // Decided once, at binding. The pool has to hold more abilities than there are cards: with
    // three cards and three abilities, a re-roll would only deal the same three.
    rewardedButton->Object().SetActive(PlayerData::CompletedLevelCount() >=
                                           GameConfig::SkillReRollButtonActivationLevel() &&
                                       elements.size() < GetUpgradableAbilityPool().size());
    // An empty draw has already begun to close the popup, and then input stays shut.
    AcceptInput(FillCardElements());
}

void AbilitySelectionView::Unbind() {
    AbilitySelectionViewElement::Selected.Unsubscribe(this);
    rewardedButton->Resolved.Unsubscribe(this);
}

AbilitySelectionView::AbilityList AbilitySelectionView::GetUpgradableAbilityPool() const {
    const Ref<GunBehaviour> gun = Model().CurrentWeapon;
    if (!gun) return {};
    const std::vector<AbilityRef> wheel = gun->AbilityRoulette()->GetSegmentAbilities();

    AbilityList candidates;
    // With every segment taken, only the abilities on the wheel can be offered, as upgrades.
    for (const AbilityRef& held : wheel) candidates.push_back(held->AbilityData());
    // A free segment shows as one that holds the `Default` type. It opens the choice to the whole
    // unlocked list, which replaces the held ones.
    const bool hasEmptySegment = bool(gun->AbilityRoulette()->TryGetAbilitySegment(AbilityType::Default));
    if (hasEmptySegment) candidates = Model().AbilityDataList;

    AbilityList pool;
    for (const auto& data : candidates) {
        if (!data || data->type == AbilityType::Default) continue;
        if (AssetController::Instance()->IsBlackListed(data->type)) continue;
        // The tutorial's pick has to fill a new segment.
        const int levels = IsTutorial() ? 1 : int(data->abilityStatsList.size());
        // With three stat entries the valid indices are 0 to 2, so an ability held at 2 would go
        // to 3 and drops out. With the tutorial's limit of 1, one held at 0 would go to 1 and
        // drops out too, which leaves only new ones.
        if (LevelAfterPick(wheel, data->type) >= levels) continue;
        // Keeps one entry per ability, whatever the source repeats, so that a draw cannot show the
        // same card twice.
        if (std::find(pool.begin(), pool.end(), data) == pool.end()) pool.push_back(data);
    }
    return pool;
}

AbilitySelectionView::AbilityList AbilitySelectionView::GetRandomAbilities(int count) const {
    const AbilityType newest = PlayerData::NewAbilityToHighlight();
    AbilityList pool = GetUpgradableAbilityPool();
    AbilityList drawn;
    // Each drawn ability leaves this local pool, so the draw has no repeats, and it ends short
    // when the pool runs out: two abilities for three cards give two.
    while (int(drawn.size()) < count && !pool.empty()) {
        // When `newest` is `Default` nothing matches, since the pool never holds that type, and
        // the pick is random. The same goes for the rounds after the new one has been drawn.
        auto next = std::find_if(pool.begin(), pool.end(), [&](const auto& data) { return data->type == newest; });
        if (next == pool.end()) next = pool.begin() + Random::Range(0, int(pool.size()));
        drawn.push_back(*next);
        pool.erase(next);
    }
    return drawn;
}

bool AbilitySelectionView::FillCardElements() {
    const AbilityList drawn = GetRandomAbilities(int(elements.size()));
    if (drawn.empty()) {
        Controller().Close();
        return false;
    }

    // The weapon is known to exist here, because without one the pool, and so the draw, would have
    // been empty.
    const std::vector<AbilityRef> wheel = Model().CurrentWeapon->AbilityRoulette()->GetSegmentAbilities();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i]->Object().SetActive(i < drawn.size());
        if (i >= drawn.size()) continue;
        const bool isNew = drawn[i]->type == PlayerData::NewAbilityToHighlight();
        // Cleared as soon as its card is dealt, so the highlight and the first place in the draw
        // last for one deal. `isNew` has to be read before this.
        if (isNew) PlayerData::SetNewAbilityToHighlight(AbilityType::Default);
        elements[i]->Init(LevelAfterPick(wheel, drawn[i]->type), drawn[i], Model().ShowAbilityLevelStars, isNew);
    }
    UpdateRemainedSpText();
    return true;
}

void AbilitySelectionView::UpdateRemainedSpText() {
    remainedSpText->SetText(fmt::format("REMAINING POINTS: <color=green> <size=150%> {}", Model().AbilityPointCount));
}

void AbilitySelectionView::AcceptInput(bool accept) {
    _acceptsInput = accept;
    controls->blocksRaycasts = accept;
}

void AbilitySelectionView::OnAbilitySelected(AbilityType type, AbilitySelectionViewElement& card) {
    // The event is shared by all cards, including those shown elsewhere, so a click counts only if
    // the card sits in this view's container.
    if (!_acceptsInput || !card.Object().IsWithin(*container)) return;
    AcceptInput(false);
    // The line stays in sight while the cards are dealt again, and while the popup closes after the last pick;
    // the tutorial fades it as its pick flies.
    // The tutorial takes one pick, however many points it was given.
    Model().AbilityPointCount = IsTutorial() ? 0 : Model().AbilityPointCount - 1;
    UpdateRemainedSpText();

    if (IsTutorial()) {
        const auto finish = [this, type] {
            Model().OnAbilitySelected(type);
            Controller().Close();
        };
        StartRoutine(PlayRouletteTutorial(card, {this, finish}));
        return;
    }

    // Reported before the re-roll, so that the next pool is worked out after the callback has
    // dealt with this pick.
    Model().OnAbilitySelected(type);
    if (Model().AbilityPointCount <= 0) return Controller().Close();
    ReRollAbilities();
}

void AbilitySelectionView::OnRewardedButtonResolved(bool success) {
    // The gate is checked when the reward resolves, since a pick may have started a deal or the
    // closing by then.
    if (success && _acceptsInput) ReRollAbilities();
}

void AbilitySelectionView::ReRollAbilities() {
    AcceptInput(false);
    tween::Scale(container, 0, DealTime).Ease(Ease::InBack).OnComplete(this, [this] {
        // The cards change while the container is scaled to nothing, so the swap is not seen. If
        // nothing is left to deal, the popup is already closing, and the container stays hidden
        // with input shut.
        if (!FillCardElements()) return;
        tween::Scale(container, 1, DealTime).Ease(Ease::InOutBack).OnComplete(this, [this] { AcceptInput(true); });
    });
}

}  // namespace game
