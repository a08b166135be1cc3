#include "framework/inventory/item_records.h"

namespace framework {

void ItemQuantity::Describe(Type<ItemQuantity>& type) {
    type.Required("item", &ItemQuantity::item).Required("quantity", &ItemQuantity::quantity);
}

void RepresentableItem::Describe(Type<RepresentableItem>& type) {
    type.Base<ItemDefinition>()
        .Field("thumbnail", &RepresentableItem::Thumbnail)
        .Field("prefab", &RepresentableItem::Prefab);
}

}  // namespace framework
