/*
 * Answers path queries on a Detour mesh that is kept in step with the registered surfaces. Adding,
 * removing or moving a surface drops the whole mesh; the next FindPath sets up an empty one,
 * builds the tiles it still lacks around the two ends, and then searches. `_builtTiles` speaks of
 * the current mesh alone, so it is emptied whenever a new one is made.
 */
#include "engine/navigation/nav_mesh.h"

#include <stdexcept>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/per_world.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_tile.h"

namespace engine {

namespace {

constexpr int MaxTiles = 1024;
constexpr int MaxPolygonsPerTile = 1024;
constexpr int MaxSearchNodes = 2048;
constexpr int MaxPathLength = 256;
/// How far a way may stray from the box around its two ends.
constexpr float LongestDetour = 8;
// Half extents: the search goes 1 to each side, and 2 both up and down.
constexpr Vec3 StartReach{1, 2, 1};

PerWorld<NavMesh> navMesh;

// Rounds down, not towards zero, so -3 falls in tile -1 and does not share tile 0 with 3.
int TileAt(float coordinate) {
    return FloorToInt(coordinate / NavTileSize);
}

}  // namespace

NavMesh& NavMesh::Current() {
    return *navMesh;
}

NavMesh::NavMesh() = default;
// Defined here because deleting the Detour objects needs their full types, which the header only
// declares.
NavMesh::~NavMesh() = default;

void NavMesh::Add(NavSurface& surface) {
    _sources.push_back({surface, surface.Box()});
    _mesh.reset();
}

void NavMesh::Remove(NavSurface& surface) {
    std::erase_if(_sources, [&](const Source& source) { return source.surface == &surface; });
    _mesh.reset();
}

void NavMesh::FollowSurfaces() {
    for (Source& source : _sources) {
        const Mat4 box = source.surface->Box();
        // Stores the new box whether or not it differs. The loop must not stop at the first
        // change, since BuildTiles reads every stored box.
        if (std::exchange(source.box, box) != box) _mesh.reset();
    }
    if (_mesh) return;

    _builtTiles.clear();
    _mesh = std::make_unique<dtNavMesh>();
    _query = std::make_unique<dtNavMeshQuery>();
    const dtNavMeshParams grid{{0, 0, 0}, NavTileSize, NavTileSize, MaxTiles, MaxPolygonsPerTile};
    if (dtStatusFailed(_mesh->init(&grid)) || dtStatusFailed(_query->init(_mesh.get(), MaxSearchNodes))) {
        // A mesh left half set up would pass for a ready one on the next call.
        _mesh.reset();
        throw std::runtime_error("the navigation mesh could not be set up");
    }
}

void NavMesh::BuildTiles(Bounds area) {
    std::vector<NavBox> boxes;
    for (const Source& source : _sources) boxes.push_back({source.box, source.surface->IsWalkable()});

    for (const NavBox& box : boxes) {
        const Bounds bounds = box.WorldBounds();
        // For ends at x 0 and 20 this looks from -8 to 28, which is columns -1 to 2, as far as the
        // surface reaches.
        const Vec3 low = glm::max(bounds.min, area.min - LongestDetour);
        const Vec3 high = glm::min(bounds.max, area.max + LongestDetour);
        for (int z = TileAt(low.z); z <= TileAt(high.z); ++z) {
            for (int x = TileAt(low.x); x <= TileAt(high.x); ++x) {
                // Gets all boxes, as other surfaces may share the tile. A tile that turns out
                // empty is recorded too and not tried again.
                if (_builtTiles.insert({x, z}).second) AddNavTile(*_mesh, x, z, boxes);
            }
        }
    }
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
    FollowSurfaces();
    BuildTiles({glm::min(from, to), glm::max(from, to)});

    const dtQueryFilter anywhere;
    const auto snap = [&](Vec3& point, Vec3 reach) {
        dtPolyRef polygon = 0;
        const Vec3 wanted = point;
        _query->findNearestPoly(&wanted.x, &reach.x, &anywhere, &polygon, &point.x);
        return polygon;
    };
    const dtPolyRef start = snap(from, StartReach);
    if (start == 0) return {};
    dtPolyRef goal = snap(to, StartReach);
    // The wider box takes in `from`, which lies on the mesh by now. Ends 10 apart search 11 to
    // each side.
    if (goal == 0) goal = snap(to, StartReach + Distance(from, to));

    dtPolyRef corridor[MaxPathLength];
    int length = 0;
    _query->findPath(start, goal, &from.x, &to.x, &anywhere, corridor, &length, MaxPathLength);
    if (length == 0) return {from};

    // If the goal cannot be reached, this ends the way at the nearest point of the corridor's last polygon.
    std::vector<Vec3> corners(MaxPathLength);
    int count = 0;
    // Detour writes three floats a corner straight into the vector, so it is sized beforehand and
    // cut to `count` afterwards.
    _query->findStraightPath(&from.x, &to.x, corridor, length, &corners[0].x, nullptr, nullptr, &count, MaxPathLength);
    corners.resize(count);
    return corners;
}

}  // namespace engine
