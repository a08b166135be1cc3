#pragma once

#include "engine/render/material.h"
#include "engine/render/plan/batch_list.h"

namespace engine {

class MeshRenderer;
struct Sky;

/// A model with a look and a place, on its way into a batch. It lasts for one call.
struct MeshDraw {
    static MeshDraw Of(const MeshRenderer& renderer);

    bool SeeThrough() const { return material.SeeThrough() || tint.a < 1; }

    void AddShadow(BatchList& list) const;
    void AddOpaque(BatchList& list, const Sky& sky) const;
    void AddSeeThrough(BatchList& list, const Sky& sky, const Bounds& worldBounds) const;

    const Asset<Model>& model;
    const Material& material;
    Mat4 matrix;
    Color tint{};
    Color flash{1, 1, 1, 0};
    int uvSet = -1;
    bool receiveShadows = false;  ///< Off also where no shadow reaches, which spares a look into the map per pixel.
    const std::vector<float>* blendShapeWeights = nullptr;  ///< Null when all are zero.
    bool fog = true;  ///< Off where the fog does not reach, which spares its work per pixel.
};

}  // namespace engine
