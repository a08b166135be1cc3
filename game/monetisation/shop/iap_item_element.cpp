/*
 * Puts catalogue data on item tiles. Fill pairs tiles and item types by position, looks each type
 * up in IAPContainer and hands the result to SetItem, which writes it to the widgets.
 */
#include "game/monetisation/shop/iap_item_element.h"

#include <cctype>

#include "engine/ui/ui.h"
#include "game/monetisation/shop/iap_container.h"

namespace game {

void IAPItemElement::Describe(Type<IAPItemElement>& type) {
    type.Required("itemImage", &IAPItemElement::itemImage)
        .Required("itemName", &IAPItemElement::itemName)
        .Required("itemDescription", &IAPItemElement::itemDescription);
}

void IAPItemElement::SetItem(Asset<Sprite> icon, std::string name, std::string description) {
    // The cast is needed because toupper is undefined for negative values other than EOF, and a
    // plain char may be negative.
    for (char& letter : name) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    itemImage->SetSprite(std::move(icon));
    itemName->SetText(std::move(name));
    itemDescription->SetText(std::move(description));
}

void IAPItemElement::Fill(std::span<const Ref<IAPItemElement>> tiles, std::span<const IAPItemType> items) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const IAPItemData* item = i < items.size() ? IAPContainer::Instance()->GetIAPItemData(items[i]) : nullptr;
        if (item) tiles[i]->SetItem(item->Icon, item->Name, item->Description);
        // With 4 tiles and 2 known items, tiles 2 and 3 are hidden; so is a tile whose lookup gave
        // null.
        tiles[i]->Object().SetActive(item != nullptr);
    }
}

}  // namespace game
