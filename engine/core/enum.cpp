/*
 * Builds a table of names and values from the text of an enumeration's declaration and searches it
 * in order of declaration, so among equal values the first name wins.
 */
#include "engine/core/enum.h"

#include "engine/core/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (std::string_view item : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(Trim(item), '=');
        if (sides.empty()) continue;
        // An explicit value restarts the count, as in C++: `Money = 1, LevelUpgrade` gives 1 and
        // 2.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        entries.push_back({std::string{Trim(sides[0])}, next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return &entry;
    }
    return nullptr;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::string EnumTable::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? entry->name : std::to_string(value);
}

}  // namespace engine
