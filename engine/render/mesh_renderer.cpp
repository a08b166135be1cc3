/*
 * Holds what one renderer draws: its model, its look and its pose. The material comes from a
 * shared asset until `OwnMaterial` makes a private copy, which then wins until `SetMaterial` drops
 * it. Bounds come straight from the mesh at rest, and are worked out vertex by vertex and kept
 * when blend shapes pose it.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/assets/models/model.h"
#include "engine/render/stage.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model)
        .Field("material", &MeshRenderer::_material)
        .Field("color", &MeshRenderer::color)
        .Field("flash", &MeshRenderer::flash)
        .Field("uvSet", &MeshRenderer::uvSet)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("sortingOrder", &MeshRenderer::sortingOrder)
        .Field("blendShapeWeights", &MeshRenderer::_blendShapeWeights);
}

Bounds MeshRenderer::LocalBounds() const {
    if (!model) return {};
    const MeshData& mesh = model->Mesh();
    const bool posed = std::ranges::any_of(_blendShapeWeights, [](float weight) { return weight != 0; });
    if (!posed || mesh.blendShapes.empty()) return mesh.bounds;
    // A pose can reach beyond the rest pose's bounds, and what is drawn and what is cleared of its shadow go by these.
    if (_posedModel.lock() != model.Shared() || _posedWeights != _blendShapeWeights) {
        // `Add` only widens bounds, so they must start empty or the last pose would linger in
        // them.
        _posedBounds = {};
        for (std::size_t i = 0; i < mesh.positions.size(); ++i)
            _posedBounds.Add(mesh.Posed(i, _blendShapeWeights).position);
        // Held weakly, so the cache keeps no model alive; once that model is gone, `lock` gives
        // null and the next model is measured afresh.
        _posedModel = model.Shared();
        _posedWeights = _blendShapeWeights;
    }
    return _posedBounds;
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().Matrix());
}

void MeshRenderer::SetMaterial(Asset<Material> material) {
    _material = std::move(material);
    _ownMaterial.reset();
}

const Material& MeshRenderer::CurrentMaterial() const {
    static const Material plain;
    if (_ownMaterial) return *_ownMaterial;
    return _material ? *_material : plain;
}

Material& MeshRenderer::OwnMaterial() {
    // Copied only on the first call, so later changes to the shared material do not reach it.
    if (!_ownMaterial) _ownMaterial = CurrentMaterial();
    return *_ownMaterial;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends.
    if (!model || std::size_t(index) >= model->Mesh().blendShapes.size()) return;
    // New entries start at 0, and entries beyond this model's shapes, left from an earlier model,
    // are dropped.
    _blendShapeWeights.resize(model->Mesh().blendShapes.size());
    _blendShapeWeights[index] = weight;
}

void MeshRenderer::OnEnable() {
    Stage::Current().meshes.Add(*this);
}

}  // namespace engine
