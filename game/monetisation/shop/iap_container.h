#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/services/singleton.h"
#include "game/monetisation/offers/offer_type.h"
#include "game/monetisation/shop/iap_item_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

/// How one item of a pack is shown.
struct IAPItemData {
    static void Describe(Type<IAPItemData>& type);

    std::string Name;
    std::string Description;
    Asset<Sprite> Icon;
};

/// What one offer of the store contains.
struct IAPBundleContent {
    static void Describe(Type<IAPBundleContent>& type);

    std::string PopupTitle;
    std::string HeaderTitle;
    std::string Price;                 ///< The label of its button.
    std::vector<IAPItemType> Content;  ///< In the order it is shown and granted.
    bool IsNonConsumable = false;      ///< It can be obtained only once.
};

/// The catalogue of packs and their items.
class IAPContainer : public Singleton<IAPContainer> {
public:
    static void Describe(Type<IAPContainer>& type);

    /// Both log an error and give null for what the catalogue lacks. The records live as long as the scene.
    const IAPItemData* GetIAPItemData(IAPItemType itemType) const;
    const IAPBundleContent* GetIAPBundleData(OfferType iapOffer) const;
    std::vector<IAPBundleContent> GetBundles() const;

private:
    void CheckBundles() const;

    std::map<IAPItemType, IAPItemData> IAPItems;
    std::map<OfferType, IAPBundleContent> IAPBundles;
};

}  // namespace game
