/*
 * Maps the fields of a skin and of the skin list to the names used in their data. Only skinId and
 * type are marked Required; the others start from the struct's own values, such as price 0.
 */
#include "game/meta/collections/skin_data.h"

#include "engine/render/material.h"
#include "engine/ui/graphics/sprite.h"

namespace game {

void SkinData::Describe(Type<SkinData>& description) {
    description.Required("skinId", &SkinData::skinId)
        .Field("requiredLevelToUnlock", &SkinData::requiredLevelToUnlock)
        .Required("type", &SkinData::type)
        .Field("skinMat", &SkinData::skinMat)
        .Field("thumbnail", &SkinData::thumbnail)
        .Field("purchaseType", &SkinData::purchaseType)
        .Field("price", &SkinData::price);
}

void SkinDataContainer::Describe(Type<SkinDataContainer>& type) {
    type.Field("AllSkinData", &SkinDataContainer::AllSkinData);
}

}  // namespace game
