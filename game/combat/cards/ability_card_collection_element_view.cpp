/*
 * Fills one ability card and sells its upgrades. `Init` stores the record, draws the card and
 * subscribes to the button and to the player's money; `Dispose` ends both subscriptions. A money
 * change only updates the button, while a purchase redraws the whole card, because level, price
 * and stats all move with it.
 */
#include "game/combat/cards/ability_card_collection_element_view.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "framework/helpers/kilo_formatter.h"
#include "framework/services/audio.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr int MaxDecimals = 4;

// A value of 1.5 with step 0.25 and unit "x" shows 1.5x, then 1.75x in green.
std::string StatText(float now, float step, std::string_view unit = {}) {
    return fmt::format("{0}{2} >> <color=#00ff00ff>{1}{2}</color>", FormatDecimal(now, MaxDecimals),
                       FormatDecimal(now + step, MaxDecimals), unit);
}

}  // namespace

void AbilityCardCollectionElementView::Describe(Type<AbilityCardCollectionElementView>& type) {
    using Self = AbilityCardCollectionElementView;
    type.Required("iconImage", &Self::iconImage)
        .Field("bgImages", &Self::bgImages)
        .Required("nameText", &Self::nameText)
        .Required("descriptionText", &Self::descriptionText)
        .Required("damageText", &Self::damageText)
        .Required("rangeText", &Self::rangeText)
        .Required("durationText", &Self::durationText)
        .Required("levelText", &Self::levelText)
        .Required("priceText", &Self::priceText)
        .Required("button", &Self::button)
        .Required("lockedContainer", &Self::lockedContainer)
        .Required("unlockedContainer", &Self::unlockedContainer)
        .Field("audioSource", &Self::audioSource, ".");
}

void AbilityCardCollectionElementView::Init(const Asset<WeaponAbilityData>& data) {
    // Drops the subscriptions of an earlier `Init`; otherwise one click could buy twice.
    Dispose();
    const std::vector<AbilityType> unlocked = PlayerData::UnlockedAbilities();
    _data = data;
    // Read once, so an ability unlocked later stays locked on this card until the next `Init`.
    _isUnlocked = std::find(unlocked.begin(), unlocked.end(), data->type) != unlocked.end();
    Refresh();
    button->tapOnly = true;
    button->Clicked.Subscribe(this, &AbilityCardCollectionElementView::Buy);
    PlayerData::PlayerMoneyChanged.Subscribe(this, &AbilityCardCollectionElementView::RefreshButton);
}

void AbilityCardCollectionElementView::Dispose() {
    button->Clicked.Unsubscribe(this);
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
}

int AbilityCardCollectionElementView::Level() const {
    return PlayerData::GetAbilityUpgradeLevel(_data->type);
}

int AbilityCardCollectionElementView::UpgradePrice() const {
    return EconomyController::Instance()->GetAbilityUpgradePrice(Level());
}

void AbilityCardCollectionElementView::Refresh() {
    lockedContainer->SetActive(!_isUnlocked);
    unlockedContainer->SetActive(_isUnlocked);
    iconImage->SetSprite(_data->icon);
    nameText->SetText(_data->abilityName);
    // Counted from one for the player: no upgrades bought shows as 1.
    levelText->SetText(std::to_string(Level() + 1));
    TintWithAbility(bgImages, *_data);
    descriptionText->SetText(_data->EffectText(0));

    // A temporary ability at the first run level, whose getters already add the bought upgrades.
    // With a row value of 1, an interval of 0.1 and 2 upgrades, the damage line goes from 1.2x to
    // 1.3x.
    const WeaponAbilityBehaviour atFirstLevel{_data, 0};
    damageText->SetText(StatText(atFirstLevel.DamageMultiplier(), _data->upgradeInterval, "x"));
    rangeText->SetText(StatText(atFirstLevel.Range(), _data->upgradeInterval));
    durationText->SetText(StatText(atFirstLevel.Duration(), _data->upgradeInterval));
    priceText->SetText("$" + KiloFormatter::FormatToKilo(UpgradePrice()));
    RefreshButton();
}

void AbilityCardCollectionElementView::RefreshButton() {
    button->SetInteractable(CanBuy());
}

bool AbilityCardCollectionElementView::CanBuy() const {
    return _isUnlocked && PlayerData::PlayerMoney() >= UpgradePrice();
}

void AbilityCardCollectionElementView::Buy() {
    // Tested again at the click, so the purchase does not depend on the button's state being
    // current.
    if (!CanBuy()) return;
    // Paid before the level rises, because `UpgradePrice` follows `Level`; the other order would
    // charge the price of the next upgrade.
    PlayerData::AddMoney(-UpgradePrice());
    PlayerData::SetAbilityUpgradeLevel(_data->type, Level() + 1);
    Refresh();
    Audio::Instance()->Play(audioSource);
    // Raised last, so listeners find the new level stored and the card redrawn.
    Upgraded.Raise(_data->type);
}

}  // namespace game
