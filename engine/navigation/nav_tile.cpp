/*
 * Turns boxes into one Detour tile by way of Recast. Floors are rasterized as solid triangles, the
 * open space above them is worked out, obstacles are cut from it, and what remains is shrunk by
 * the agent's radius and traced into polygons. Each stage reads the result of the one before, so
 * their order is fixed. A failed stage throws through Check, and the owners made by Own then
 * release the Recast objects built so far.
 */
#include "engine/navigation/nav_tile.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {

namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.1f;
constexpr float SteepestSlope = 45;
// In cells:
constexpr int TileCells = int(NavTileSize / CellSize);
constexpr int AgentRadius = 1;
constexpr int AgentHeight = 18;
constexpr int AgentClimb = 4;
// Extra cells around the tile, so that erosion at its edge sees the ground beyond. Four cells are
// 1 unit, and the grid becomes 48 + 8 = 56 cells wide.
constexpr int Border = AgentRadius + 3;
constexpr int SmallestIsland = 4;
constexpr float OutlineError = 1;

/// Corner `i` of a box has the signs of bits 0, 1 and 2 in x, y and z.
constexpr int TriangleCount = 12;
// The winding makes the normals point outwards: 2, 6, 7 on the top faces up. Recast judges slope
// by the normal, so reversed triangles would make the underside walkable instead.
constexpr int Triangles[TriangleCount * 3] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                              1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

template <class T>
auto Own(T* allocated, void (*release)(T*)) {
    // Recast's allocators return null when they fail.
    Check(allocated != nullptr);
    return std::unique_ptr<T, void (*)(T*)>{allocated, release};
}

bool OverlapFromAbove(const Bounds& a, const Bounds& b) {
    // Height is left out, and boxes that merely touch count as overlapping.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

std::array<Vec3, 8> Corners(const NavBox& box) {
    std::array<Vec3, 8> corners = Bounds{Vec3{-1}, Vec3{1}}.Corners();
    for (Vec3& corner : corners) corner = box.box * Vec4{corner, 1};
    return corners;
}

void RasterizeFloor(rcContext& context, const NavBox& floor, rcHeightfield& field) {
    const std::array<Vec3, 8> corners = Corners(floor);
    // Zero is RC_NULL_AREA. Only triangles flat enough are marked, so the sides become solid but
    // cannot be walked on.
    unsigned char areas[TriangleCount] = {};
    rcMarkWalkableTriangles(&context, SteepestSlope, &corners[0].x, 8, Triangles, TriangleCount, areas);
    Check(rcRasterizeTriangles(&context, &corners[0].x, 8, Triangles, areas, TriangleCount, field, AgentClimb));
}

/// Recast sees only surfaces, so a rasterized obstacle would leave a room inside itself.
void CutOutObstacle(rcContext& context, const NavBox& obstacle, rcCompactHeightfield& field) {
    const std::array<Vec3, 8> corners = Corners(obstacle);
    // The bottom face, in order around its rim; Recast uses only x and z of these points.
    const Vec3 outline[] = {corners[0], corners[1], corners[5], corners[4]};
    const Bounds bounds = obstacle.WorldBounds();
    // Starts an agent's height below the obstacle, to close the floor beneath one that hangs too
    // low. With its underside at 1, floors from -0.8 upwards are cut.
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, bounds.min.y - AgentHeight * CellHeight, bounds.max.y + CellHeight,
                         RC_NULL_AREA, field);
}

void AddToMesh(dtNavMesh& mesh, int x, int z, rcPolyMesh& polygons) {
    // Detour's default filter passes only polygons with some flag set, so with flags of 0 no path
    // would be found.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.tileX = x;
    tile.tileY = z;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.walkableHeight = AgentHeight * CellHeight;
    tile.walkableRadius = AgentRadius * CellSize;
    tile.walkableClimb = AgentClimb * CellHeight;
    tile.cs = CellSize;
    tile.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &data, &size));
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // The mesh takes over the data only when adding succeeds. Otherwise it must be freed here,
    // before Check throws.
    if (!added) dtFree(data);
    Check(added);
}

}  // namespace

void AddNavTile(dtNavMesh& mesh, int x, int z, const std::vector<NavBox>& boxes) {
    const Vec3 corner = Vec3{x, 0, z} * NavTileSize;
    // Tile 1 spans 12 to 24 and covers 11 to 25 with its border. The heights are replaced below,
    // once the floors are known.
    Bounds area{corner - Border * CellSize, corner + NavTileSize + Border * CellSize};
    std::vector<NavBox> floors;
    Bounds heights;
    for (const NavBox& box : boxes) {
        if (!box.walkable || !OverlapFromAbove(box.WorldBounds(), area)) continue;
        floors.push_back(box);
        heights.Add(box.WorldBounds());
    }
    if (floors.empty()) return;
    // Whole units, so that the cells of neighbouring tiles lie at the same heights.
    area.min.y = std::floor(heights.min.y) - 1;
    area.max.y = std::ceil(heights.max.y) + 1;

    rcContext context{false};
    const int cells = TileCells + 2 * Border;
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, cells, cells, &area.min.x, &area.max.x, CellSize, CellHeight));
    for (const NavBox& floor : floors) RasterizeFloor(context, floor, *solid);
    // Closes floors with less than 18 cells, or 1.8 units, of room below the next solid.
    rcFilterWalkableLowHeightSpans(&context, AgentHeight, *solid);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, AgentHeight, AgentClimb, *solid, *open));
    for (const NavBox& box : boxes) {
        // Must come before the erosion, so that the agent's radius is kept from obstacles as well
        // as from edges.
        if (!box.walkable) CutOutObstacle(context, box, *open);
    }
    Check(rcErodeWalkableArea(&context, AgentRadius, *open));
    Check(rcBuildLayerRegions(&context, *open, Border, SmallestIsland));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *open, OutlineError, /*maxEdgeLen=*/0, *contours));
    // Floors were found, but obstacles, slope or erosion may have left nothing of them.
    if (contours->nconts == 0) return;
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys > 0) AddToMesh(mesh, x, z, *polygons);
}

}  // namespace engine
