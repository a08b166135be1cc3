#pragma once

#include "game/meta/collections/panel/inventory_item_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The stat box beside the collection's preview.
class InventoryInfoElement : public Component {
public:
    static void Describe(Type<InventoryInfoElement>& type);

    /// Shows a charm's bonuses or a pet's stats, and hides for a skin.
    void UpdateValues(const ItemData* item);
    void ToggleInfoElement(bool shown) { container->SetActive(shown); }

private:
    void Show(const std::string& power, const std::string& fireRate, const std::string& range);

    Ref<SceneObject> container;
    Ref<Text> powerValueText;
    Ref<Text> fireRateValueText;
    Ref<Text> rangeValueText;
};

/// Sells an item of the collection for money.
class ShopPurchaseButton : public Component {
public:
    static void Describe(Type<ShopPurchaseButton>& type);

    void SetPrice(InventoryItem data);
    void OnButtonClicked();

    /// The price has been paid.
    Event<InventoryItem> PurchaseSuccessful;

private:
    void OnCreate() override;

    Ref<Button> button;
    Ref<Text> priceText;

    InventoryItem _data;
};

}  // namespace game
