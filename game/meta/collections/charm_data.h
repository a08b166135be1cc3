#pragma once

#include <vector>

#include "game/combat/gun/parts/weapon_charm_behaviour.h"
#include "game/meta/collections/item_data.h"
#include "game/meta/collections/purchase_type.h"
#include "game/prelude.h"

namespace game {

/// One charm of the catalogue.
struct CharmData : ItemData {
    static void Describe(Type<CharmData>& type);

    const Asset<Sprite>& CharmIcon() const { return CharmPrefab->Thumbnail(); }
    float PowerBonus() const { return CharmPrefab->StatsBonuses().damageBonus; }
    float FireRateBonus() const { return CharmPrefab->StatsBonuses().fireRateBonus; }
    float RangeBonus() const { return CharmPrefab->StatsBonuses().rangeBonus; }

    int CharmId = 0;  ///< A `CharmTypes` value.
    Template<WeaponCharmBehaviour> CharmPrefab;
    int RequredLevelToUnlock = 0;  ///< In completed levels.
    game::PurchaseType PurchaseType = game::PurchaseType::SoftCurrency1;
    int Price = 0;
};

/// The charms, in the order of the collection panel.
struct CharmDataContainer {
    static void Describe(Type<CharmDataContainer>& type);

    std::vector<Asset<CharmData>> AllCharmData;
};

}  // namespace game
