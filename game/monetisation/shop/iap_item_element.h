#pragma once

#include <span>
#include <string>

#include "game/monetisation/shop/iap_item_type.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The tile of one item of a pack or a reward ("shop/item_tile").
class IAPItemElement : public Component {
public:
    static void Describe(Type<IAPItemElement>& type);

    /// The name is shown in capitals.
    void SetItem(Asset<Sprite> icon, std::string name, std::string description);

    /// Shows as many of `items` as there are tiles, and hides the tiles that are left over.
    static void Fill(std::span<const Ref<IAPItemElement>> tiles, std::span<const IAPItemType> items);

private:
    Ref<Image> itemImage;
    Ref<Text> itemName;
    Ref<Text> itemDescription;
};

}  // namespace game
