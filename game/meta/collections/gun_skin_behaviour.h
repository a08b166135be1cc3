#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

struct SkinData;

/// A renderer that takes a skin.
struct RendererSkinApplyData {
    static void Describe(Type<RendererSkinApplyData>& type);

    Ref<MeshRenderer> renderer;
    Asset<Material> initialMaterial;  ///< What the skin covers.
};

/// Puts a skin's material and texture mapping on a gun's model.
class GunSkinBehaviour : public Component {
public:
    static void Describe(Type<GunSkinBehaviour>& type);

    void ApplySkin(const SkinData& skinData);
    /// Draws with the model's first (0) or second (1) texture coordinates; any other index changes nothing.
    void SwitchUVs(int index);

private:
    std::vector<RendererSkinApplyData> rendererDataList;

    bool _skinned = false;
};

}  // namespace game
