#pragma once

#include <string>
#include <vector>

#include "framework/inventory/item_database.h"

namespace framework {

/// How many of one item an inventory holds.
struct InventoryEntry {
    Asset<ItemDefinition> Definition;
    int Quantity = 0;
};

/// One named inventory, with its entries in the order they were made.
struct InventoryContents {
    std::string id;
    std::vector<InventoryEntry> entries;
};

/// Where the inventories are kept while the game is closed.
class IInventoryDataProvider {
public:
    virtual ~IInventoryDataProvider() = default;

    /// Throws when what is kept cannot be read in full.
    virtual std::vector<InventoryContents> Load() = 0;
    virtual void Write(const std::vector<InventoryContents>& inventories) = 0;
};

/// Keeps all inventories as one JSON text in the saved settings. Loading needs the item database.
class InventorySavedSettingsJsonProvider : public IInventoryDataProvider {
public:
    static constexpr const char* Key = "tolvan_inventory";

    std::vector<InventoryContents> Load() override;
    void Write(const std::vector<InventoryContents>& inventories) override;
};

}  // namespace framework
