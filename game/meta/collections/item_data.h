#pragma once

#include "engine/core/enum.h"

namespace game {

/// The base of the charm, pet and skin records, for code that takes any of them and asks which it is.
struct ItemData {
    virtual ~ItemData() = default;
};

/// How the collection panel shows an item: owned, obtainable now, not obtainable yet, or in use.
ENGINE_ENUM(ItemStatus, Unlocked = 1, NotPurchased, Locked, Equipped);

}  // namespace game
