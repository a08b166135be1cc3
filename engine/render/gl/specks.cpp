/*
 * Builds a fixed list of tiny draws whose batch keys, shadow map sizes and materials run through
 * the combinations that the renderer may meet. Nothing is drawn here: the constructor fills the
 * list in three steps, and a caller walks it through All(). The plans refer to the model, textures
 * and pictures by plain pointers, so the object that owns these has to outlive any use of its
 * specks.
 */
#include "engine/render/gl/specks.h"

#include <array>

#include "engine/assets/models/model.h"
#include "engine/render/material.h"

namespace engine::gl {
namespace {

/// A map's side that is a power of two, and one that is not: 1024 and 2048 against 1536.
constexpr std::array ShadowMapSizes{16, 24};

/// Which faces a mesh shows: both, or its front as it is or mirrored.
struct Sides {
    bool doubleSided;
    bool mirrored;
};
// Mirrored and double-sided together is left out, because mirroring only changes which face is
// culled and here none is.
constexpr std::array AllSides{Sides{true, false}, Sides{false, false}, Sides{false, true}};

/// A triangle over half of whatever it is drawn into: plans of specks draw straight into clip space.
constexpr std::array<Vec3, 3> Corners{Vec3{-1, -1, 0.5f}, Vec3{1, -1, 0.5f}, Vec3{-1, 1, 0.5f}};

// The per-vertex arrays need one entry for each of the three corners, while the six indices use
// those corners twice.
MeshData SpeckMesh() {
    MeshData mesh;
    mesh.positions.assign(Corners.begin(), Corners.end());
    mesh.normals.assign(3, Vec3{0, 0, -1});
    mesh.colors.assign(3, Color{1, 1, 1, 1});
    mesh.uv0 = {{0, 0}, {1, 0}, {0, 1}};
    mesh.uv1 = mesh.uv0;
    mesh.glow.assign(3, 0.f);
    mesh.trim.assign(3, 0.f);
    // Both ways round, so that one of them is drawn whichever way culling and mirroring turn it.
    mesh.indices = {0, 1, 2, 0, 2, 1};
    for (const Vec3& position : mesh.positions) mesh.bounds.Add(position);
    return mesh;
}

// No pixels are filled in: only size, format and repeat matter to the callers.
Asset<Texture> Made(int width, int height, Texture::Format format, bool repeat) {
    Texture texture{width, height, format};
    texture.repeat = repeat;
    return Asset<Texture>::Make(std::move(texture));
}

// The three rows of an identity transform, so the corners reach the shader's world space as they
// stand.
MeshInstance Unmoved() {
    MeshInstance instance{};
    instance.rows = {Vec4{1, 0, 0, 0}, Vec4{0, 1, 0, 0}, Vec4{0, 0, 1, 0}};
    instance.color = Vec4{1};
    return instance;
}

// Each index is taken before its vertex is added, so it names that vertex even in a batch that
// already holds some: 0, 1, 2, then 3, 4, 5. Texture coordinates map -1 to 0 and 1 to 1.
void AddTriangle(Batch& batch) {
    for (const Vec3& corner : Corners) {
        batch.indices.push_back(std::uint32_t(batch.vertices.size()));
        batch.vertices.push_back({corner, Vec2{corner} * 0.5f + 0.5f, Pack(Color{1, 1, 1, 1}), {}, Vec4{0.5f}});
    }
}

}  // namespace

// AddMeshes has to come first: it puts the repeating texture at the front of `_textures`, where
// the other two fetch it.
Specks::Specks() : _model(Asset<Model>::Make(SpeckMesh())) {
    AddMeshes();
    AddPaint();
    AddPictures();
}

// Adds 146 specks: the bare sky, the hidden one, and 2 textures * 3 map settings * 2 fog * 2 light
// * 2 opacity * 3 side choices = 144.
void Specks::AddMeshes() {
    _specks.emplace_back().plan.clear = CameraClear::Sky;
    // Under an overlay that is opaque all over.
    Speck& hidden = _specks.emplace_back();
    hidden.plan.clear = CameraClear::Sky;
    // `hidden` refers into `_specks`, so it must be filled before the loop below adds more and may
    // move the elements.
    hidden.overlay = std::make_unique<ViewPlan>();
    hidden.overlay->seeThrough = {Mat4{1}, BatchList::Space::Overlay};
    const PaintVertex cover[] = {{{-1e5f, -1e5f, 0}}, {{1e5f, -1e5f, 0}}, {{0, 1e5f, 0}}};
    const std::uint32_t corners[] = {0, 1, 2};
    hidden.overlay->seeThrough.Triangles({}, cover, corners);
    const Asset<Texture> surface = _textures.emplace_back(Made(4, 4, Texture::Format::Rgba, true));
    for (const Texture* texture : {static_cast<const Texture*>(nullptr), surface.Get()}) {
        // Size 0 stands for no shadows: the plan then gets no caster and its key is not marked as
        // shadowed.
        for (const int shadowMapSize : {0, ShadowMapSizes[0], ShadowMapSizes[1]}) {
            for (const bool fogged : {false, true}) {
                for (const float pointLights : {0.f, 1.f}) {
                    for (const bool seeThrough : {false, true}) {
                        for (const Sides sides : AllSides) {
                            Speck& speck = _specks.emplace_back();
                            speck.shadowMapSize = shadowMapSize;
                            ViewPlan& plan = speck.plan;
                            plan.uniforms.eye.w = pointLights;
                            // Takes -1..1 to 0..1, which ShadowVertex undoes, so the caster's
                            // corners land in the map where Corners puts them.
                            plan.uniforms.worldToShadow = Compose(Vec3{0.5f}, {}, Vec3{0.5f});
                            const BatchKey mesh{
                                .model = _model.Get(), .mirrored = sides.mirrored, .doubleSided = sides.doubleSided};
                            if (shadowMapSize > 0) {
                                plan.shadowCasters = {Area::Whole()};
                                Batch& caster = plan.shadows.InAnyOrder(mesh);
                                caster.model = _model;
                                caster.instances.push_back(Unmoved());
                            }
                            // The caster keeps the plain key; texture, shadow and fog go only into
                            // this copy.
                            BatchKey key = mesh;
                            key.texture = texture;
                            key.shadowed = shadowMapSize > 0;
                            key.fogged = fogged;
                            Batch& batch = (seeThrough ? plan.seeThrough : plan.opaque).InAnyOrder(key);
                            batch.model = _model;
                            batch.instances.push_back(Unmoved());
                        }
                    }
                }
            }
        }
    }
}

// Adds 54 specks: 9 fills (plain, 6 images, glyphs, glyph shadows), each once on the world and
// with 5 stencil modes on top.
void Specks::AddPaint() {
    // Images with sides of either kind, a repeating pattern, a filmed texture, and glyphs.
    std::vector<const Texture*> images;
    for (const auto& [width, height] : {std::pair{4, 4}, std::pair{4, 3}, std::pair{3, 4}, std::pair{3, 3}}) {
        images.push_back(_textures.emplace_back(Made(width, height, Texture::Format::Rgba, false)).Get());
    }
    images.push_back(_textures.front().Get());
    images.push_back(_textures.emplace_back(Asset<Texture>{std::make_shared<RenderTexture>(4, 4)}).Get());
    const Texture* glyphs = _textures.emplace_back(Made(4, 4, Texture::Format::Single, false)).Get();

    // Starts with one default key, for paint without a texture.
    std::vector<BatchKey> fills{{}};
    for (const Texture* image : images) fills.push_back({.texture = image});
    fills.push_back({.texture = glyphs, .glyphs = true});
    fills.push_back({.texture = glyphs, .glyphs = true, .glyphShadows = true});

    for (const BatchKey& fill : fills) {
        for (const bool onTop : {false, true}) {
            for (const Stencil stencil :
                 {Stencil::Ignore, Stencil::Push, Stencil::Pop, Stencil::Inside, Stencil::Outside}) {
                // The world's paint is never masked.
                if (!onTop && stencil != Stencil::Ignore) continue;
                BatchKey key = fill;
                key.onTop = onTop;
                key.stencil = stencil;
                AddTriangle(_specks.emplace_back().plan.seeThrough.InAnyOrder(key));
            }
        }
    }
}

// Adds 8 pictures: with and without texture, with and without fog, at full and half alpha.
void Specks::AddPictures() {
    for (const Texture* texture : {static_cast<const Texture*>(nullptr), _textures.front().Get()}) {
        for (const bool fog : {false, true}) {
            for (const float alpha : {1.f, 0.5f}) {
                Material material{.color = Color{1, 1, 1, alpha}, .fog = fog};
                if (texture) material.texture = _textures.front();
                // Each picture has its own allocation, so the address given to its speck stays
                // valid while `_pictures` grows.
                auto& picture = _pictures.emplace_back(std::make_unique<ModelPicture>(4));
                picture->model = _model;
                picture->material = Asset<Material>::Make(std::move(material));
                _specks.push_back({.picture = picture.get()});
            }
        }
    }
}

}  // namespace engine::gl
