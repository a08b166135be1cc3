#pragma once

#include "game/monetisation/shop/iap_container.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IAPButtonElement;
class IAPItemElement;

/// What the shop's cards share: while one is enabled its button asks for its offer, and turns owned when that does.
class ShopCard : public Component {
public:
    static void Describe(Type<ShopCard>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    OfferType offerType{};
    Ref<IAPButtonElement> iapButton;

private:
    void OnRequestEnded(OfferType offer, bool obtained);
};

/// A pack, with a tile for each of its items.
class ShopPackElement : public ShopCard {
public:
    static void Describe(Type<ShopPackElement>& type);

private:
    void OnEnable() override;

    Ref<Text> packTitle;
    std::vector<Ref<IAPItemElement>> shopItemElements;
};

/// An offer of a single item. The panel fills it.
class ShopSmallItemElement : public ShopCard {
public:
    static void Describe(Type<ShopSmallItemElement>& type);

    void SetItem(const IAPItemData& item) { SetItem(item.Icon, item.Description); }
    void SetItem(Asset<Sprite> icon, std::string header);
    void SetType(OfferType offer);

private:
    Ref<Image> itemImage;
    Ref<Text> headerText;
};

}  // namespace game
