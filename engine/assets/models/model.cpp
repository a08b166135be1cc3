/*
 * Bakes the shape tree on first request, unless constructed with a mesh.
 */
#include "engine/assets/models/model.h"

#include "engine/assets/models/bake.h"

namespace engine {

const MeshData& Model::Mesh() const {
    if (!_mesh) _mesh = BakeShape(*this);
    return *_mesh;
}

}  // namespace engine
