#pragma once

#include <span>

#include "engine/render/gl/objects.h"

namespace engine {
struct MeshData;
}

namespace engine::gl {

/// A mesh on the device, drawn once for each `MeshInstance` in a buffer.
class MeshBuffers {
public:
    /// `instances` is where each draw finds its `MeshInstance`s, from the first: it must be the same buffer at
    /// every fill. A layout is set once and never changed afterwards, since the software renderer builds its vertex
    /// code anew for a layout that has been changed after use.
    void Fill(const MeshData& mesh, const Buffer& instances, std::span<const float> blendShapeWeights = {});
    bool IsFilled() const { return _indexCount > 0; }
    int TriangleCount() const { return _indexCount / 3; }

    /// Draws the first `count` of the `MeshInstance`s in the buffer given to `Fill`.
    void Draw(std::size_t count) const;

private:
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
    int _indexCount = 0;
    bool _laidOut = false;
};

}  // namespace engine::gl
