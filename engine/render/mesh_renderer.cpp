#include "engine/render/mesh_renderer.h"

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
    return model ? model->Mesh().bounds : Bounds{};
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
    if (!_ownMaterial) _ownMaterial = CurrentMaterial();
    return *_ownMaterial;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!model || std::size_t(index) >= model->Mesh().blendShapes.size()) return;
    _blendShapeWeights.resize(model->Mesh().blendShapes.size());
    _blendShapeWeights[index] = weight;
}

void MeshRenderer::OnEnable() {
    Stage::Current().meshes.Add(*this);
}

}  // namespace engine
