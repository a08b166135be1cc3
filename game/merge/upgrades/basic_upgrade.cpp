/*
 * Keeps an upgrade's saved level and derives its price from it. Initialize has to run first to
 * load the level; after that SetLevel saves a change, announces it and reprices. The price itself
 * is not saved but calculated again from the level.
 */
#include "game/merge/upgrades/basic_upgrade.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/graphics/sprite.h"
#include "framework/saved/saved.h"

namespace game {

void BasicUpgrade::Describe(engine::Type<BasicUpgrade>& type) {
    type.Required("id", &BasicUpgrade::id)
        .Field("title", &BasicUpgrade::title)
        .Field("maxLevel", &BasicUpgrade::maxLevel)
        .Required("basePrice", &BasicUpgrade::basePrice)
        .Field("priceIncrements", &BasicUpgrade::priceIncrements)
        .Field("thumbnail", &BasicUpgrade::thumbnail);
}

void BasicUpgrade::Initialize() {
    _level = Saved::ReadCount(SavedKey(), 1);
    _price = CalculatePrice();
    LevelChanged.Raise(*this);
    PriceChanged.Raise(*this);
}

void BasicUpgrade::SetLevel(int level) {
    if (maxLevel > 0) level = std::clamp(level, 0, maxLevel);
    if (level == _level) return;
    // _level still holds the old value here. Going from 2 to 3 passes 1, and a lowered level
    // passes a negative difference.
    OnLevelChanged(level - _level);
    _level = level;
    Saved::Write(SavedKey(), level);
    // Listeners to this event still read the old price; PriceChanged follows if the new one
    // differs.
    LevelChanged.Raise(*this);
    SetPrice(CalculatePrice());
}

void BasicUpgrade::SetPrice(int price) {
    if (std::exchange(_price, price) != price) PriceChanged.Raise(*this);
}

// With a base of 100 and increments of 10 and 20, level 5 takes 4 steps: 100 + 10 + 20 from the
// list, then 2 more steps at 20, which gives 170.
int BasicUpgrade::CalculatePrice() const {
    if (_level <= 1 || priceIncrements.empty()) return basePrice;
    const int steps = _level - 1;
    const int listed = std::min(steps, int(priceIncrements.size()));
    const double price = std::accumulate(priceIncrements.begin(), priceIncrements.begin() + listed, double(basePrice));
    return TruncateToInt(price + double(steps - listed) * priceIncrements.back());
}

}  // namespace game
