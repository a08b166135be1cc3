#pragma once

#include <span>

#include "engine/render/gl/objects.h"

namespace engine {
struct MeshData;
}

namespace engine::gl {

/// A mesh on the device.
class MeshBuffers {
public:
    void Fill(const MeshData& mesh, std::span<const float> blendShapeWeights = {});
    bool IsFilled() const { return _indexCount > 0; }
    int TriangleCount() const { return _indexCount / 3; }

    /// Draws `count` of the `MeshInstance`s in `instances`, from `first` on.
    void Draw(const Buffer& instances, std::size_t first, std::size_t count) const;

private:
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
    int _indexCount = 0;
};

}  // namespace engine::gl
