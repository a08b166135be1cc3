#pragma once

#include <memory>
#include <string>

#include "framework/inventory/inventory_data_provider.h"

namespace framework {

/// The named inventories in which older versions kept money and tickets. Until it is initialised it holds nothing,
/// changes nothing and writes nothing.
class InventoryModule {
public:
    /// The inventory's id, the item, the quantity owned afterwards, and the signed change.
    using ItemQuantityChange = StaticEvent<const std::string&, const ItemDefinition&, int, int>;
    static inline ItemQuantityChange Added;
    static inline ItemQuantityChange Removed;

    /// Loads the inventories and makes sure of the one called "account". What the provider throws is passed on.
    static void Initialize(std::unique_ptr<IInventoryDataProvider> dataProvider);
    /// For start-up: logs the error instead, so that the game goes on and the unreadable data stays as it is.
    static bool TryInitialize(std::unique_ptr<IInventoryDataProvider> dataProvider);
    static bool IsInitialized();
    static void Write();

    static bool IsInventoryValid(const std::string& inventoryId);
    static void CreateInventory(const std::string& id);
    /// Throws for an inventory that does not exist.
    static int GetOwnedQuantity(const std::string& inventoryId, const ItemDefinition& itemDefinition);
    /// Throws for an item that is not consumable, an inventory that does not exist, or more than an entry holds.
    static void RemoveFromInventory(const std::string& inventoryId, const ItemDefinition& itemDefinition, int quantity);
};

}  // namespace framework
