/*
 * Answers two questions about a finished mesh: where a vertex stands under given blend weights,
 * and whether the triangles fill one flat rectangle. The second finds the flat axis from the
 * bounds, then compares the triangles' summed area with that of the rectangle, so it relies on
 * bounds that match the positions.
 */
#include "engine/assets/models/mesh_data.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A weight of 50 adds half the offsets. Weights without a blend shape are ignored, and blend
// shapes without a weight add nothing. The normal is not brought back to unit length.
MeshData::Vertex MeshData::Posed(std::size_t i, std::span<const float> weights) const {
    Vertex vertex{positions[i], normals[i]};
    for (std::size_t shape = 0; shape < std::min(weights.size(), blendShapes.size()); ++shape) {
        const float weight = weights[shape] / BlendShape::FullWeight;
        vertex.position += blendShapes[shape].positionOffsets[i] * weight;
        vertex.normal += blendShapes[shape].normalOffsets[i] * weight;
    }
    return vertex;
}

std::optional<std::array<Vec3, 4>> FilledFace(const MeshData& mesh) {
    const Vec3 size = mesh.bounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    if (mesh.indices.empty() || largest <= 0) return std::nullopt;
    int flat = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Flatness is relative to the largest side: a mesh 10 wide may be 0.00001 thick.
        if (size[axis] > largest * 1e-6f) continue;
        if (flat >= 0) return std::nullopt;  // Flat two ways: a line.
        flat = axis;
    }
    if (flat < 0) return std::nullopt;

    // Twice the area of each triangle, along the flat axis: all of one sign, and together the face's.
    double covered = 0;
    float facing = 0;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const Vec3 a = mesh.positions[mesh.indices[first]];
        const float along =
            glm::cross(mesh.positions[mesh.indices[first + 1]] - a, mesh.positions[mesh.indices[first + 2]] - a)[flat];
        if (along == 0) continue;
        if (facing == 0) facing = along;
        if ((along > 0) != (facing > 0)) return std::nullopt;
        covered += std::abs(double(along));
    }
    const int u = (flat + 1) % 3, v = (flat + 2) % 3;
    // Doubled to match the cross products: a face of 2 by 3 gives 12.
    const double face = 2.0 * double(size[u]) * double(size[v]);
    if (face <= 0 || std::abs(covered - face) > face * 1e-4) return std::nullopt;

    // Along u, then v, turns towards the flat axis itself.
    std::array<Vec3, 4> corners;
    const Vec3 low = mesh.bounds.min, high = mesh.bounds.max;
    for (int i = 0; i < 4; ++i) {
        Vec3& corner = corners[std::size_t(i)];
        corner = low;
        corner[u] = i == 1 || i == 2 ? high[u] : low[u];
        corner[v] = i >= 2 ? high[v] : low[v];
    }
    // The corners were laid out to face up the flat axis; reversing them makes them face down it.
    if (facing < 0) std::reverse(corners.begin(), corners.end());
    return corners;
}

}  // namespace engine
