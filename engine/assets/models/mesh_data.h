#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A second pose of a mesh: what is added to each vertex at full weight.
struct BlendShape {
    static constexpr float FullWeight = 100;

    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

/// Triangles ready to draw or to collide with. Every per-vertex list has the length of `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uv0;    ///< 0..1 across each face of a shape, v downwards: for a picture.
    std::vector<Vec2> uv1;    ///< Model units, projected along each face's main axis: for a tiling pattern or skin.
    std::vector<float> glow;  ///< 0 is lit as usual, 1 shows the full colour whatever the light.
    std::vector<float> trim;  ///< 1 where the vertex keeps its own colour under a skin, otherwise 0.

    /// Three to a triangle. cross(b - a, c - a) points outwards, which is clockwise as seen from outside.
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::vector<BlendShape> blendShapes;

    std::size_t TriangleCount() const { return indices.size() / 3; }

    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };
    /// Vertex `i` as its blend shapes at `weights` (up to `BlendShape::FullWeight` each) pose it.
    Vertex Posed(std::size_t i, std::span<const float> weights) const;
};

/// The corners of the bounds' one face that the triangles fill exactly, all turned outwards the same way, in order
/// round it so that cross(b - a, c - a) points outwards too; none unless the bounds are flat. Such a mesh (a floor,
/// the sea) hides all that lies behind that face.
std::optional<std::array<Vec3, 4>> FilledFace(const MeshData& mesh);

}  // namespace engine
