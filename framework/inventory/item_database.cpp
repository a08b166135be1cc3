#include "framework/inventory/item_database.h"

#include <stdexcept>

namespace framework {
namespace {

PerWorld<ItemDatabase> database;

}  // namespace

void ItemDefinition::Describe(Type<ItemDefinition>& type) {
    type.Required("id", &ItemDefinition::id)
        .Required("title", &ItemDefinition::title)
        .Field("consumable", &ItemDefinition::consumable)
        .Field("maxQuantity", &ItemDefinition::maxQuantity);
}

void ItemDatabase::Describe(Type<ItemDatabase>& type) {
    type.Required("definitions", &ItemDatabase::definitions);
}

void ItemDatabaseModule::Initialize() {
    *database = *LoadAsset<ItemDatabase>("ItemDatabase/ItemDatabase");
}

Asset<ItemDefinition> ItemDatabaseModule::GetItem(const std::string& id) {
    for (const Asset<ItemDefinition>& item : database->definitions) {
        if (item->id == id) return item;
    }
    throw std::invalid_argument(fmt::format("Item with id \"{}\" doesn't exist!", id));
}

std::vector<Asset<ItemDefinition>> ItemDatabaseModule::GetItems(
    const std::function<bool(const ItemDefinition&)>& predicate) {
    std::vector<Asset<ItemDefinition>> items = database->definitions;
    if (predicate) std::erase_if(items, [&](const Asset<ItemDefinition>& item) { return !predicate(*item); });
    return items;
}

}  // namespace framework
