/*
 * Uploads a mesh, already posed by its blend shapes, and draws many instances of it in one call.
 * `Fill` must come before `Draw`, as it records the layout and the index count that `Draw` relies
 * on.
 */
#include "engine/render/gl/mesh_buffers.h"

#include "engine/assets/models/mesh_data.h"
#include "engine/render/plan/batch_list.h"

#include <utility>

namespace engine::gl {
namespace {

constexpr GLuint FirstInstanceAttribute = 5;

// The attribute offsets and types in `Fill` describe this struct, so the two change together.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    PackedColor color;
    Vec4 uvs;
    Vec2 glowTrim;
};

}  // namespace

void MeshBuffers::Fill(const MeshData& mesh, const Buffer& instances, std::span<const float> blendShapeWeights) {
    std::vector<MeshVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Posing happens here and not in the shader, so new weights need another `Fill`.
        const MeshData::Vertex posed = mesh.Posed(i, blendShapeWeights);
        vertices[i] = {posed.position, posed.normal, Pack(mesh.colors[i]), Vec4{mesh.uv0[i], mesh.uv1[i]},
                       Vec2{mesh.glow[i], mesh.trim[i]}};
    }

    // Bound before the uploads because the vertex array remembers which index buffer is bound.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.indices, GL_STATIC_DRAW);
    _indexCount = int(mesh.indices.size());
    // A refill stops here: the buffers keep their names, so the recorded attributes still point at
    // them.
    if (std::exchange(_laidOut, true)) return;
    Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Attribute(3, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uvs));
    Attribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, glowTrim));
    // Each attribute remembers the array buffer bound when it is set, so this switch must come
    // after the vertex attributes and before the instance ones.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        Attribute(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vec4));
        // Advances once per instance, not per vertex.
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }
}

void MeshBuffers::Draw(std::size_t count) const {
    glBindVertexArray(_layout);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

}  // namespace engine::gl
