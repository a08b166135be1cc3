/*
 * Ties an id to `InventoryModule`: the inventory is made there, and the module's events that carry
 * this id are passed on. `InventoryObject` makes its `Inventory` on the first request and returns
 * the same one afterwards.
 */
#include "framework/inventory/inventory.h"

#include "framework/inventory/inventory_module.h"

namespace framework {

Inventory::Inventory(std::string id) : _id(std::move(id)) {
    // A blank id creates nothing, though the events are subscribed to all the same.
    if (!Trim(_id).empty()) InventoryModule::CreateInventory(_id);
    const auto passOnTo = [this](const ItemQuantityChanged& own) {
        return [this, &own](const std::string& inventory, const ItemDefinition& item, int owned, int change) {
            if (inventory == _id) own.Raise(item, owned, change);
        };
    };
    InventoryModule::Added.Subscribe(this, passOnTo(Added));
    InventoryModule::Removed.Subscribe(this, passOnTo(Removed));
}

void InventoryObject::Describe(Type<InventoryObject>& type) {
    type.Required("inventory", &InventoryObject::inventory);
}

Inventory& InventoryObject::GetInventory() const {
    if (!_inventory) _inventory = std::make_shared<Inventory>(inventory);
    return *_inventory;
}

}  // namespace framework
