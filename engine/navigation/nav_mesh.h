#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavSurface;

/// The current world's navigation mesh. Its tiles are built when a path first needs them, so a level pays nothing
/// on loading, and nothing for the stretches where nobody walks.
class NavMesh {
public:
    static NavMesh& Current();
    NavMesh();
    ~NavMesh();

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);

    /// The corners of the shortest way, from the point of the mesh nearest to `from` to the reachable one nearest to
    /// `to`. Empty when `from` is not on the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

private:
    struct Source {
        Ref<NavSurface> surface;
        Mat4 box;  ///< As the tiles know it.
    };

    void FollowSurfaces();
    void BuildTiles(Bounds area);

    std::vector<Source> _sources;
    std::set<std::pair<int, int>> _builtTiles;
    std::unique_ptr<dtNavMesh> _mesh;  ///< Empty while out of date.
    std::unique_ptr<dtNavMeshQuery> _query;
};

}  // namespace engine
