#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/content.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Model;

/// Draws a model with one material. Renderers that share a model and a texture are drawn together,
/// whatever their colours.
class MeshRenderer : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds WorldBounds() const override;
    /// Of the model in the pose that its blend shapes' weights give it.
    Bounds LocalBounds() const;

    /// The material last given, without this renderer's own changes. Empty means the default material.
    const Asset<Material>& SharedMaterial() const { return _material; }
    /// Also forgets this renderer's own changes.
    void SetMaterial(Asset<Material> material);
    /// What is drawn.
    const Material& CurrentMaterial() const;
    /// This renderer's own copy, to change at will: `renderer.OwnMaterial().offset.y -= step`.
    Material& OwnMaterial();

    /// Weights run from 0 to 100. An index that the model lacks is ignored.
    void SetBlendShapeWeight(int index, float weight);
    const std::vector<float>& BlendShapeWeights() const { return _blendShapeWeights; }

    Asset<Model> model;
    Color color{1, 1, 1, 1};  ///< Multiplies the material's, and stays when the material is swapped.
    /// Laid over the lit surface by its alpha. Brightens what a white `color` cannot: use it for hits.
    Color flash{1, 1, 1, 0};
    int uvSet = -1;  ///< Overrides the material's when it is 0 or 1.
    bool castShadows = true;
    bool receiveShadows = true;

private:
    void OnEnable() override;

    Asset<Material> _material;
    std::optional<Material> _ownMaterial;
    std::vector<float> _blendShapeWeights;
    /// What `LocalBounds` last worked out for a mesh in a pose.
    mutable Bounds _posedBounds;
    mutable std::weak_ptr<const Model> _posedModel;
    mutable std::vector<float> _posedWeights;
};

}  // namespace engine
