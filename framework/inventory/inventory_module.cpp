/*
 * Holds the world's inventories in memory and finds them by id. The stored provider is also the
 * sign that the module is ready: without it, `Write`, creation and removal do nothing and owned
 * quantities read as 0. Changes stay in memory until `Write` hands the whole list to the provider.
 */
#include "framework/inventory/inventory_module.h"

#include <stdexcept>

namespace framework {
namespace {

struct Store {
    std::vector<InventoryContents> inventories;
    std::unique_ptr<IInventoryDataProvider> dataProvider;  ///< Set once loading has succeeded.
};
PerWorld<Store> store;

InventoryContents* FindInventory(const std::string& id) {
    for (InventoryContents& inventory : store->inventories) {
        if (inventory.id == id) return &inventory;
    }
    return nullptr;
}

// An unknown inventory throws, while an item without an entry gives null, which callers take as
// nothing owned.
InventoryEntry* FindEntry(const std::string& inventoryId, const ItemDefinition& item) {
    InventoryContents* inventory = FindInventory(inventoryId);
    if (!inventory) throw std::runtime_error(fmt::format("Inventory \"{}\" doesn't exist!", inventoryId));
    for (InventoryEntry& entry : inventory->entries) {
        if (entry.Definition->id == item.id) return &entry;
    }
    return nullptr;
}

}  // namespace

void InventoryModule::Initialize(std::unique_ptr<IInventoryDataProvider> dataProvider) {
    *store = {};
    // This may throw. The provider is not stored yet at that point, so a later `Write` cannot
    // replace the unreadable save with an empty list.
    store->inventories = dataProvider->Load();
    store->dataProvider = std::move(dataProvider);
    // Has to come after the provider is stored, as `CreateInventory` does nothing before that. A
    // loaded inventory of this name is kept.
    CreateInventory("account");
}

bool InventoryModule::TryInitialize(std::unique_ptr<IInventoryDataProvider> dataProvider) {
    try {
        Initialize(std::move(dataProvider));
    } catch (const std::exception& error) {
        Log::Error("The saved inventory cannot be read and is left as it is: {}", error.what());
    }
    return IsInitialized();
}

bool InventoryModule::IsInitialized() {
    return store->dataProvider != nullptr;
}

void InventoryModule::Write() {
    if (IsInitialized()) store->dataProvider->Write(store->inventories);
}

bool InventoryModule::IsInventoryValid(const std::string& inventoryId) {
    return FindInventory(inventoryId) != nullptr;
}

void InventoryModule::CreateInventory(const std::string& id) {
    if (IsInitialized() && !IsInventoryValid(id)) store->inventories.push_back({id, {}});
}

int InventoryModule::GetOwnedQuantity(const std::string& inventoryId, const ItemDefinition& itemDefinition) {
    const InventoryEntry* entry = IsInitialized() ? FindEntry(inventoryId, itemDefinition) : nullptr;
    return entry ? entry->Quantity : 0;
}

void InventoryModule::RemoveFromInventory(const std::string& inventoryId, const ItemDefinition& itemDefinition,
                                          int quantity) {
    if (!IsInitialized()) return;
    const std::string item = fmt::format("{} - {}", itemDefinition.id, itemDefinition.title);
    if (!itemDefinition.consumable) throw std::invalid_argument(fmt::format("Item \"{}\" is not consumable!", item));
    InventoryEntry* entry = FindEntry(inventoryId, itemDefinition);
    if (!entry) return;
    // Checked before the subtraction, so a refused removal changes nothing: removing 5 of 3 throws
    // and leaves 3.
    if (entry->Quantity < quantity) {
        throw std::runtime_error(fmt::format("Inventory \"{}\" owns {} \"{}\", but you want to remove \"{}\"!",
                                             inventoryId, entry->Quantity, item, quantity));
    }
    // An entry that reaches 0 stays in the list and keeps its place.
    entry->Quantity -= quantity;
    // Raised after the change, so listeners that ask for the quantity see the new one: taking 2
    // from 5 reports 3 and -2.
    Removed.Raise(inventoryId, itemDefinition, entry->Quantity, -quantity);
}

}  // namespace framework
