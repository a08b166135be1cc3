#pragma once

#include "engine/assets/models/mesh_data.h"
#include "engine/assets/models/shape.h"

namespace engine {

/// Turns a shape and all shapes below it into one mesh.
MeshData BakeShape(const Shape& root);

}  // namespace engine
