#pragma once

#include <memory>
#include <string>

#include "framework/inventory/item_database.h"

namespace framework {

/// One inventory of `InventoryModule`, made if it does not exist, with the module's events that concern it.
class Inventory : public Entity {
public:
    explicit Inventory(std::string id);

    /// The item, the quantity owned afterwards, and the signed change.
    using ItemQuantityChanged = Event<const ItemDefinition&, int, int>;
    ItemQuantityChanged Added;
    ItemQuantityChanged Removed;

private:
    std::string _id;
};

/// Something that owns an inventory.
class IHasInventory {
public:
    virtual ~IHasInventory() = default;
    virtual Inventory& GetInventory() const = 0;
};

/// An asset that names an inventory.
class InventoryObject : public IHasInventory {
public:
    static void Describe(Type<InventoryObject>& type);

    Inventory& GetInventory() const override;

private:
    std::string inventory;
    mutable std::shared_ptr<Inventory> _inventory;  ///< Made on first use.
};

}  // namespace framework
