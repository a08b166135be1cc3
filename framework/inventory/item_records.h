#pragma once

#include "engine/ui/graphics/sprite.h"
#include "framework/inventory/item_database.h"

namespace framework {

/// An authored amount of one item.
struct ItemQuantity {
    static void Describe(Type<ItemQuantity>& type) {
        type.Required("item", &ItemQuantity::item).Required("quantity", &ItemQuantity::quantity);
    }

    Asset<ItemDefinition> item;
    int quantity = 0;
};

/// An item that can be shown, as a picture and in the world.
struct RepresentableItem : ItemDefinition {
    static void Describe(Type<RepresentableItem>& type) {
        type.Base<ItemDefinition>()
            .Field("thumbnail", &RepresentableItem::Thumbnail)
            .Field("prefab", &RepresentableItem::Prefab);
    }

    Asset<Sprite> Thumbnail;
    Template<> Prefab;
};

}  // namespace framework
