#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/assets/content.h"
#include "engine/render/painter.h"

namespace engine {

class Model;

using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Pack(Color color);
inline Vec4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// One placed mesh, as the shaders read it.
struct MeshInstance {
    std::array<Vec4, 3> rows;
    Vec4 color;
    Vec4 emissionGloss;
    Vec4 flash;
    Vec4 tilingOffset;
    Vec4 look;      ///< Unlit, recolor, solid, uv set.
    Vec4 receives;  ///< Fog, shadows, and whether it covers what is behind or only adds to it.
};

/// One painted vertex, as the shaders read it.
struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    PackedColor color;
    PackedColor outlineColor;
    Vec4 style;  ///< Edge, outline edge, whether it covers what is behind, fog.
};

/// What all of one draw call has in common.
struct BatchKey {
    const Model* model = nullptr;  ///< Null for painted triangles.
    const std::vector<float>* blendShapeWeights = nullptr;
    const Texture* texture = nullptr;
    bool mirrored = false;
    bool doubleSided = false;
    bool shadowed = false;  ///< Meshes: some of them can show a shadow, so the shadow map is looked into.
    bool fogged = false;    ///< Meshes: the fog can reach some of them.
    bool glyphs = false;
    bool glyphShadows = false;  ///< See `GlyphStyle::shadowShift`.
    bool onTop = false;
    Stencil stencil = Stencil::Ignore;
    int stencilValue = 0;
    bool clipped = false;
    std::array<float, 4> clip{};  ///< Left, bottom, right, top.

    auto operator<=>(const BatchKey&) const = default;
};

/// A rectangle of the picture, which runs from -1 to 1 both ways. Empty until something is added.
struct Area {
    Vec2 min{HUGE_VALF};
    Vec2 max{-HUGE_VALF};

    static constexpr Area Whole() { return {Vec2{-1}, Vec2{1}}; }

    /// A point behind the viewer makes it cover everything.
    void Add(Vec4 clipPoint);
    void Add(const Area& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool IsEmpty() const { return !(min.x <= max.x && min.y <= max.y); }
    bool Overlaps(const Area& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// One draw call: instances of a model, or painted triangles.
struct Batch {
    BatchKey key;
    Asset<Model> model;
    std::vector<MeshInstance> instances;
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Area> areas;
};

/// Gathers what is to be drawn into as few draw calls as will give the same picture.
class BatchList final : public Painter {
public:
    enum class Space { World, Overlay };

    BatchList() = default;
    BatchList(const Mat4& viewProjection, Space space) : _viewProjection(viewProjection), _space(space) {}

    /// For what the depth buffer sorts out.
    Batch& InAnyOrder(const BatchKey& key);
    /// For what must cover all that was added before it in `area`.
    Batch& InOrder(const BatchKey& key, const Area& area);
    Area AreaOf(const Bounds& bounds) const;

    void Triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                   std::span<const std::uint32_t> indices) override;

    const std::vector<Batch>& Batches() const { return _batches; }
    /// On the overlay: the share of the picture's height, from the bottom up, that it covers from edge to edge with
    /// something opaque. Nothing needs to be drawn under that.
    float OpaqueBelow() const { return _opaqueBelow; }
    /// On the overlay: triangles, three corners each in its pixels, over which what it paints is opaque whatever lies
    /// under it. Only those of some size are kept.
    std::span<const Vec2> Opaque() const { return _opaque; }

private:
    Batch& Open(const BatchKey& key);

    Mat4 _viewProjection{1};
    Space _space = Space::World;
    std::vector<Batch> _batches;
    std::map<BatchKey, std::size_t> _indexByKey;
    float _opaqueBelow = 0;
    std::vector<Vec2> _opaque;
};

}  // namespace engine
