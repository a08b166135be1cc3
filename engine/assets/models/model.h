#pragma once

#include <optional>
#include <utility>

#include "engine/assets/models/mesh_data.h"
#include "engine/assets/models/shape.h"

namespace engine {

/// The asset behind every mesh: a tree of shapes, baked when the mesh is first asked for.
class Model : public Shape {
public:
    Model() = default;
    explicit Model(MeshData mesh) : _mesh(std::move(mesh)) {}

    /// Stays at the same address, unchanged, for as long as the model lives.
    const MeshData& Mesh() const;

private:
    mutable std::optional<MeshData> _mesh;
};

}  // namespace engine
