/*
 * Turns placed models into instances in a `BatchList`. A `MeshDraw` gathers a model's look and
 * place; its Add methods build a key from what a draw call must share, find a batch by it and
 * append an instance with what may differ, such as colours. See-through meshes must be added in
 * the order in which they are to cover each other.
 */
#include "engine/render/plan/mesh_batching.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"

namespace engine {
namespace {

BatchKey ShapeKey(const MeshDraw& draw) {
    BatchKey key;
    key.model = draw.model.Get();
    key.blendShapeWeights = draw.blendShapeWeights;
    // A negative determinant means that the matrix flips the triangles' winding, so such meshes
    // cannot share a draw call with unflipped ones.
    key.mirrored = glm::determinant(glm::mat3{draw.matrix}) < 0;
    key.doubleSided = draw.material.doubleSided;
    return key;
}

BatchKey SurfaceKey(const MeshDraw& draw) {
    BatchKey key = ShapeKey(draw);
    key.texture = draw.material.texture.Get();
    key.shadowed = draw.receiveShadows && !draw.material.unlit;
    key.fogged = draw.material.fog && draw.fog;
    return key;
}

MeshInstance& AddPlaced(Batch& batch, const MeshDraw& draw) {
    if (!batch.model) batch.model = draw.model;
    // Matrices are stored by columns, hence the transpose; the fourth row of a placement is always
    // 0 0 0 1 and is left out.
    const Mat4 rows = glm::transpose(draw.matrix);
    MeshInstance& instance = batch.instances.emplace_back();
    instance.rows = {rows[0], rows[1], rows[2]};
    return instance;
}

/// The texture repeats, so whole turns are dropped before they cost precision.
float Scrolled(float offset, float speed) {
    // Offset 0.25 at speed 0.5 after 9 seconds is 4.75, which becomes 0.75. A negative sum keeps
    // its sign.
    return float(std::fmod(offset + speed * Time::Now(), 1.0));
}

void AddSurface(Batch& batch, const MeshDraw& draw, const Sky& sky) {
    const Material& material = draw.material;
    Color color = material.color * draw.tint;
    if (const auto named = sky.palette.find(material.skyColor); named != sky.palette.end()) {
        color = color * named->second;
    }

    MeshInstance& instance = AddPlaced(batch, draw);
    instance.color = AsVector(color);
    instance.emissionGloss = AsVector(material.emission.WithAlpha(material.gloss));
    instance.flash = AsVector(draw.flash);
    instance.tilingOffset = {material.tiling, Scrolled(material.offset.x, material.scroll.x),
                             Scrolled(material.offset.y, material.scroll.y)};
    instance.look = {material.unlit, material.recolor, material.solid, draw.uvSet < 0 ? material.uvSet : draw.uvSet};
    instance.receives = {material.fog && draw.fog, draw.receiveShadows, material.surface != Surface::Additive, 0};
}

}  // namespace

MeshDraw MeshDraw::Of(const MeshRenderer& renderer) {
    const std::vector<float>& weights = renderer.BlendShapeWeights();
    // Keys compare the weights' address, not their values, so a morphed renderer shares no batch
    // with another. Null lets all unmorphed ones share.
    const bool morphed = std::any_of(weights.begin(), weights.end(), [](float weight) { return weight != 0; });
    return {renderer.model, renderer.CurrentMaterial(), renderer.Object().Matrix(),  renderer.color, renderer.flash,
            renderer.uvSet, renderer.receiveShadows,    morphed ? &weights : nullptr};
}

void MeshDraw::AddShadow(BatchList& list) const {
    // Without texture or fog in the key, meshes that differ only in those share one shadow batch.
    AddPlaced(list.InAnyOrder(ShapeKey(*this)), *this);
}

void MeshDraw::AddOpaque(BatchList& list, const Sky& sky) const {
    AddSurface(list.InAnyOrder(SurfaceKey(*this)), *this, sky);
}

void MeshDraw::AddSeeThrough(BatchList& list, const Sky& sky, const Bounds& worldBounds) const {
    if (material.color.a * tint.a <= 0) return;
    AddSurface(list.InOrder(SurfaceKey(*this), list.AreaOf(worldBounds)), *this, sky);
}

}  // namespace engine
