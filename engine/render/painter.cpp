/*
 * Splits every four vertices into two triangles: the second quad gives 4 5 6 and 4 6 7. Up to
 * three leftover vertices get no indices.
 */
#include "engine/render/painter.h"

#include <vector>

namespace engine {

void Painter::Quads(const Paint& paint, std::span<const PaintVertex> vertices) {
    std::vector<std::uint32_t> indices;
    indices.reserve(vertices.size() / 4 * 6);
    for (std::uint32_t first = 0; first + 4 <= vertices.size(); first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    Triangles(paint, vertices, indices);
}

}  // namespace engine
