#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace framework {

/// A kind of thing that an inventory can hold.
struct ItemDefinition {
    static void Describe(Type<ItemDefinition>& type);

    std::string id;
    std::string title;
    bool consumable = true;
    int maxQuantity = 0;  ///< Not enforced.
};

/// Every authored item.
struct ItemDatabase {
    static void Describe(Type<ItemDatabase>& type);

    std::vector<Asset<ItemDefinition>> definitions;
};

/// Looks items up by id. It knows none before `Initialize`.
class ItemDatabaseModule {
public:
    static void Initialize();
    /// Throws `std::invalid_argument` for an unknown id.
    static Asset<ItemDefinition> GetItem(const std::string& id);
    /// In the database's order; all of them without a predicate.
    static std::vector<Asset<ItemDefinition>> GetItems(
        const std::function<bool(const ItemDefinition&)>& predicate = {});
};

/// Where the item database lies in the authoring project. The running game does not read these.
struct PkgConfig {
    static constexpr const char* ModuleDataDirectory = "Assets/Qorvid/Resources/ItemDatabase";
    static constexpr const char* ItemsSubDirectory = "Items";
    static constexpr const char* DatabaseFileName = "ItemDatabase.asset";
};

}  // namespace framework
