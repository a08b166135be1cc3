/*
 * Lays a skin's material over a gun's listed renderers and takes it off again, keeping the
 * materials from before so that the default skin can bring them back.
 */
#include "game/meta/collections/gun_skin_behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "game/meta/collections/skin_data.h"

namespace game {

void RendererSkinApplyData::Describe(Type<RendererSkinApplyData>& type) {
    type.Required("renderer", &RendererSkinApplyData::renderer);
}

void GunSkinBehaviour::Describe(Type<GunSkinBehaviour>& type) {
    type.Field("rendererDataList", &GunSkinBehaviour::rendererDataList);
}

void GunSkinBehaviour::ApplySkin(const SkinData& skinData) {
    const bool skinned = skinData.type != SkinType::Default;
    for (RendererSkinApplyData& entry : rendererDataList) {
        // Read only while no skin is on. Going straight from one skin to another would otherwise
        // keep the first skin's material as the one to restore.
        if (!_skinned) entry.initialMaterial = entry.renderer->SharedMaterial();
        entry.renderer->SetMaterial(skinned ? skinData.skinMat : entry.initialMaterial);
    }
    _skinned = skinned;
    SwitchUVs(skinned ? 1 : 0);
}

void GunSkinBehaviour::SwitchUVs(int index) {
    if (index != 0 && index != 1) return;
    for (const RendererSkinApplyData& entry : rendererDataList) entry.renderer->uvSet = index;
}

}  // namespace game
