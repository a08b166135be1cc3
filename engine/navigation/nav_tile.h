#pragma once

#include <vector>

#include "engine/core/math.h"

class dtNavMesh;

namespace engine {

/// A surface as Recast gets it.
struct NavBox {
    Mat4 box;  ///< From the cube between -1 and 1.
    bool walkable;

    Bounds WorldBounds() const { return Bounds{Vec3{-1}, Vec3{1}}.Transformed(box); }
};

inline constexpr float NavTileSize = 12;

/// Builds the tile in column `x` and row `z` and adds it to `mesh`, unless nothing there can be walked on.
void AddNavTile(dtNavMesh& mesh, int x, int z, const std::vector<NavBox>& boxes);

}  // namespace engine
