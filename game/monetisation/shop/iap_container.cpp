/*
 * Holds the store's catalogue as two maps, one from items to how they are shown and one from
 * offers to their contents. The bundle check ties the two together, so that items named by a
 * bundle can be looked up, and the getters hand out pointers into the maps or null.
 */
#include "game/monetisation/shop/iap_container.h"

#include <stdexcept>

#include "engine/ui/graphics/sprite.h"

namespace game {

void IAPItemData::Describe(Type<IAPItemData>& type) {
    type.Required("Name", &IAPItemData::Name)
        .Required("Description", &IAPItemData::Description)
        .Required("Icon", &IAPItemData::Icon);
}

void IAPBundleContent::Describe(Type<IAPBundleContent>& type) {
    type.Field("PopupTitle", &IAPBundleContent::PopupTitle)
        .Required("HeaderTitle", &IAPBundleContent::HeaderTitle)
        .Required("Price", &IAPBundleContent::Price)
        .Required("Content", &IAPBundleContent::Content)
        .Field("IsNonConsumable", &IAPBundleContent::IsNonConsumable);
}

void IAPContainer::Describe(Type<IAPContainer>& type) {
    type.Required("IAPItems", &IAPContainer::IAPItems)
        .Required("IAPBundles", &IAPContainer::IAPBundles)
        .Check(&IAPContainer::CheckBundles);
}

// Throws at the first bundle that is empty or names an item without a record. A bundle listing a
// known and an unknown item is thus rejected as a whole, with the offer and item named in the
// message.
void IAPContainer::CheckBundles() const {
    for (const auto& [offer, bundle] : IAPBundles) {
        if (bundle.Content.empty()) throw std::invalid_argument(EnumName(offer) + " contains nothing");
        for (const IAPItemType item : bundle.Content) {
            if (IAPItems.contains(item)) continue;
            throw std::invalid_argument(fmt::format("{} lists the unknown item {}", EnumName(offer), EnumName(item)));
        }
    }
}

const IAPItemData* IAPContainer::GetIAPItemData(IAPItemType itemType) const {
    // The pointer leads into the map itself, so callers must not keep it beyond the life of this
    // container.
    if (const auto found = IAPItems.find(itemType); found != IAPItems.end()) return &found->second;
    Log::Error("Cannot find item data for itemType: {}", EnumName(itemType));
    return nullptr;
}

const IAPBundleContent* IAPContainer::GetIAPBundleData(OfferType iapOffer) const {
    if (const auto found = IAPBundles.find(iapOffer); found != IAPBundles.end()) return &found->second;
    Log::Error("Cannot find bundle data for offerType: {}", EnumName(iapOffer));
    return nullptr;
}

// Gives copies in ascending order of OfferType, the map's key order, and without the offer each
// belongs to.
std::vector<IAPBundleContent> IAPContainer::GetBundles() const {
    std::vector<IAPBundleContent> bundles;
    for (const auto& [offer, bundle] : IAPBundles) bundles.push_back(bundle);
    return bundles;
}

}  // namespace game
