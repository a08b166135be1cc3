#pragma once

#include "engine/ui/graphics/sprite.h"
#include "framework/inventory/item_database.h"

namespace framework {

/// An authored amount of one item.
struct ItemQuantity {
    static void Describe(Type<ItemQuantity>& type);

    Asset<ItemDefinition> item;
    int quantity = 0;
};

/// An item that can be shown, as a picture and in the world.
struct RepresentableItem : ItemDefinition {
    static void Describe(Type<RepresentableItem>& type);

    Asset<Sprite> Thumbnail;
    Template<> Prefab;
};

}  // namespace framework
