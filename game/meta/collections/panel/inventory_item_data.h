#pragma once

#include <memory>

#include "game/meta/collections/item_data.h"
#include "game/meta/collections/purchase_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

ENGINE_ENUM(ItemType, Charm = 1, Pet, WeaponSkin);
/// A tab shows the items of the type with the same number.
ENGINE_ENUM(InventoryTabType, Charm = 1, Pet, WeaponSkin);

/// How the collection panel shows one item of a catalogue.
struct InventoryItemData {
    static constexpr int NoLevelRequirement = -1;

    int id = 0;
    int price = 0;
    Asset<Sprite> icon;
    PurchaseType purchaseType = PurchaseType::SoftCurrency1;
    ItemStatus itemStatus = ItemStatus::NotPurchased;
    ItemType itemType = ItemType::Charm;
    int levelRequirement = NoLevelRequirement;
    bool IsSelected = false;
    bool UseFullImage = false;  ///< The icon fills the cell.
};

/// The controller, the cells and the buttons all work on the same record.
using InventoryItem = std::shared_ptr<InventoryItemData>;

}  // namespace game
