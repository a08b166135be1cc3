#pragma once

#include <vector>

#include "game/meta/collections/item_data.h"
#include "game/meta/collections/purchase_type.h"
#include "game/meta/collections/skin_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
struct Material;
}  // namespace engine

namespace game {

/// One skin of the catalogue. It fits every gun.
struct SkinData : ItemData {
    static void Describe(Type<SkinData>& description);

    int skinId = 0;  ///< 0 is the gun's own look.
    int requiredLevelToUnlock = 0;
    SkinType type = SkinType::Default;
    Asset<Material> skinMat;
    Asset<Sprite> thumbnail;
    PurchaseType purchaseType = PurchaseType::SoftCurrency1;
    int price = 0;
};

/// The skins, in the order of the collection panel.
struct SkinDataContainer {
    static void Describe(Type<SkinDataContainer>& type);

    std::vector<Asset<SkinData>> AllSkinData;
};

}  // namespace game
