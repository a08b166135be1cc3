/*
 * Maps the fields of a charm and of the charm list to their names in the authored data, so the
 * names given here must match that data.
 */
#include "game/meta/collections/charm_data.h"

namespace game {

void CharmData::Describe(Type<CharmData>& type) {
    type.Required("CharmId", &CharmData::CharmId)
        .Required("CharmPrefab", &CharmData::CharmPrefab)
        .Required("RequredLevelToUnlock", &CharmData::RequredLevelToUnlock)
        .Field("PurchaseType", &CharmData::PurchaseType)
        .Field("Price", &CharmData::Price);
}

void CharmDataContainer::Describe(Type<CharmDataContainer>& type) {
    type.Field("AllCharmData", &CharmDataContainer::AllCharmData);
}

}  // namespace game
