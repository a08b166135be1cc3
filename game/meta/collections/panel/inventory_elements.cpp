/*
 * Fills the stat box and runs the money button of the collection panel. UpdateValues finds the
 * kind of item by casting, and shows or hides the box to suit. The button works on the record last
 * given to SetPrice, which has to come before a tap. A tap takes the money and hands the record on
 * through PurchaseSuccessful; the unlocking is left to the listener.
 */
#include "game/meta/collections/panel/inventory_elements.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/meta/collections/charm_data.h"
#include "game/meta/collections/skin_data.h"
#include "game/meta/pets/pet_data.h"
#include "game/shell/state/player_data.h"

namespace game {

void InventoryInfoElement::Describe(Type<InventoryInfoElement>& type) {
    type.Required("container", &InventoryInfoElement::container)
        .Required("powerValueText", &InventoryInfoElement::powerValueText)
        .Required("fireRateValueText", &InventoryInfoElement::fireRateValueText)
        .Required("rangeValueText", &InventoryInfoElement::rangeValueText);
}

// A null item matches none of the casts and ends in the error log, with the box left as it was.
void InventoryInfoElement::UpdateValues(const ItemData* item) {
    if (const auto* charm = dynamic_cast<const CharmData*>(item)) {
        const auto bonus = [](float value) { return fmt::format("+{}", value); };
        Show(bonus(charm->PowerBonus()), bonus(charm->FireRateBonus()), bonus(charm->RangeBonus()));
    } else if (const auto* pet = dynamic_cast<const PetData*>(item)) {
        Show(std::to_string(pet->Power), std::to_string(pet->FireRate), std::to_string(pet->Range));
    } else if (dynamic_cast<const SkinData*>(item)) {
        ToggleInfoElement(false);
    } else {
        Log::Error("ItemData type is not supported");
    }
}

void InventoryInfoElement::Show(const std::string& power, const std::string& fireRate, const std::string& range) {
    ToggleInfoElement(true);
    powerValueText->SetText(power);
    fireRateValueText->SetText(fireRate);
    rangeValueText->SetText(range);
}

void ShopPurchaseButton::Describe(Type<ShopPurchaseButton>& type) {
    type.Field("button", &ShopPurchaseButton::button, ".")
        .Required("priceText", &ShopPurchaseButton::priceText)
        .Action("OnButtonClicked", &ShopPurchaseButton::OnButtonClicked);
}

void ShopPurchaseButton::OnCreate() {
    button->tapOnly = true;
}

void ShopPurchaseButton::SetPrice(InventoryItem data) {
    if (data->purchaseType != PurchaseType::SoftCurrency1) Log::Error("Purchase type is not supported!");
    // The purchase type is read before this move empties data, and the price after it, from _data.
    _data = std::move(data);
    priceText->SetText(std::to_string(_data->price));
}

void ShopPurchaseButton::OnButtonClicked() {
    // Money equal to the price is enough: 100 buys an item for 100 and leaves 0, while 99 stops
    // here with nothing changed.
    if (PlayerData::PlayerMoney() < _data->price) return Log::Info("Insufficient funds.");
    PlayerData::AddMoney(-_data->price);
    PurchaseSuccessful.Raise(_data);
}

}  // namespace game
