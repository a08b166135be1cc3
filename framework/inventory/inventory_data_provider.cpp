/*
 * Converts between the inventories in memory and their saved JSON form, using record types that
 * mirror that form. An item is saved by its id alone and looked up again on loading, so the rest
 * of its definition is never stored. A failed check ends `Load` with an exception, and the caller
 * gets no partial list.
 */
#include "framework/inventory/inventory_data_provider.h"

#include <set>
#include <stdexcept>

#include "framework/saved/saved.h"

namespace framework {
namespace {

struct ItemRecord {
    std::string id;
    int quantity = 0;

    // The quoted names are the keys in the saved text, so changing one cuts off what is already
    // stored.
    void SavedFields(auto&& field) {
        field("id", id);
        field("quantity", quantity);
    }
};

struct InventoryData {
    std::string id;
    std::vector<ItemRecord> records;

    void SavedFields(auto&& field) {
        field("id", id);
        field("records", records);
    }
};

struct ModuleData {
    std::vector<InventoryData> inventories;

    void SavedFields(auto&& field) { field("inventories", inventories); }
};

// Lookups by id stop at the first match, so a second entry with the same id would be kept but
// never reached.
void RequireDistinctIds(const auto& list) {
    std::set<std::string> seen;
    for (const auto& item : list) {
        if (!seen.insert(item.id).second) throw std::runtime_error(fmt::format("\"{}\" is listed twice", item.id));
    }
}

}  // namespace

std::vector<InventoryContents> InventorySavedSettingsJsonProvider::Load() {
    if (!Saved::Has(Key)) return {};

    // Unlike other saved values this is all or nothing, as writing back a part would lose the rest.
    // The fallback is no JSON, so a value of another type fails the load too.
    const auto text = Saved::Read<std::string>(Key, "not saved as text");
    // Counted on the raw text, before any records are built from it.
    if (const std::size_t items = Saved::ItemsOf(text); items > Saved::LongestList) {
        throw std::runtime_error(fmt::format("\"{}\": a list of {} items, far more than play makes", Key, items));
    }
    ModuleData data;
    const auto problems = SavedJson::Read(text, data);
    if (!problems.empty()) throw std::runtime_error(fmt::format("\"{}\": {}", Key, problems.front()));
    RequireDistinctIds(data.inventories);

    std::vector<InventoryContents> inventories;
    for (const InventoryData& saved : data.inventories) {
        // Ids must differ only within one inventory; two inventories may hold the same item.
        RequireDistinctIds(saved.records);
        // The reference holds for this turn, as `inventories` grows again only on the next.
        InventoryContents& inventory = inventories.emplace_back(InventoryContents{saved.id, {}});
        for (const ItemRecord& record : saved.records) {
            inventory.entries.push_back({ItemDatabaseModule::GetItem(record.id), record.quantity});
        }
    }
    return inventories;
}

void InventorySavedSettingsJsonProvider::Write(const std::vector<InventoryContents>& inventories) {
    ModuleData data;
    for (const InventoryContents& inventory : inventories) {
        InventoryData& saved = data.inventories.emplace_back(InventoryData{inventory.id, {}});
        for (const InventoryEntry& entry : inventory.entries) {
            saved.records.push_back({entry.Definition->id, entry.Quantity});
        }
    }
    Saved::Write(Key, data);
}

}  // namespace framework
