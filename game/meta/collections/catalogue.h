#pragma once

#include <vector>

#include "engine/assets/content.h"

namespace game {

/// The first item of a catalogue whose `key` is `value`; empty when there is none.
template <class Item, class Key>
engine::Asset<Item> FindItem(const std::vector<engine::Asset<Item>>& items, Key Item::*key, Key value) {
    for (const auto& item : items) {
        if ((*item).*key == value) return item;
    }
    return {};
}

}  // namespace game
