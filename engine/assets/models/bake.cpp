/*
 * Bakes a tree of shapes into one mesh. Baker goes down the tree, handing each shape the style and
 * placement of its group, and adds the triangles of its solid to arrays that run in step, one
 * entry per vertex. Offsets for a blend shape are collected along the way and attached at the end
 * if some shape has a morph.
 */
#include "engine/assets/models/bake.h"

#include <algorithm>
#include <map>

#include "engine/assets/models/solids.h"

namespace engine {
namespace {

/// What a group hands down to its shapes.
struct Style {
    Color color{1, 1, 1, 1};
    float bevel = 0;
    int sides = 12;
    float glow = 0;
    bool trim = false;
    bool flat = false;
    bool seams = false;

    Style With(const Shape& shape) const {
        return {shape.color.value_or(color), shape.bevel.value_or(bevel), shape.sides.value_or(sides),
                shape.glow.value_or(glow),   shape.trim.value_or(trim),   shape.flat.value_or(flat),
                shape.seams.value_or(seams)};
    }
};

/// From a shape's space to the model's, at rest and at the blend shape's full weight.
struct Placement {
    Mat4 rest{1};
    Mat4 morphed{1};
};

Mat4 Matrix(const ShapePose& pose) {
    return Compose(pose.at, Euler(pose.turn), pose.scale);
}

/// Uses cofactors in place of the inverse, which a flattened shape does not have.
Vec3 PlaceNormal(const Mat4& matrix, Vec3 normal) {
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
    // Scaling z to 0 leaves only the part along cross(x, y), so a slanted normal becomes that of
    // the flat plane. If nothing remains, the normal is returned as it came.
    const Vec3 placed = glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z;
    if (placed == Vec3{0}) return normal;
    // A reflection turns the cofactors' sign round: with x mirrored, the normal (1, 0, 0) gives
    // (1, 0, 0) at first and has to become (-1, 0, 0).
    return glm::normalize(glm::dot(x, glm::cross(y, z)) < 0 ? -placed : placed);
}

/// Which face of a cube a normal is nearest to: twice the axis, plus one on its negative side.
int NearestSide(Vec3 normal) {
    // Bevels lie exactly between two faces; the bias keeps both triangles of one on the same side.
    const Vec3 size = glm::abs(normal) * Vec3{1.02f, 1.01f, 1};
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    // A normal of (0, -1, 0) has axis 1 and points to the negative side, which gives 3.
    return axis * 2 + (normal[axis] < 0 ? 1 : 0);
}

/// A point as seen from outside that side: to the right, and down.
Vec2 Project(Vec3 point, int side) {
    const float facing = side % 2 == 0 ? 1.0f : -1.0f;
    if (side / 2 == 0) return {point.z * facing, -point.y};
    if (side / 2 == 1) return {point.x, -point.z * facing};
    return {-point.x * facing, -point.y};
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.Add(point);
    return bounds;
}

// Good for one Run, which moves the finished mesh out.
class Baker {
public:
    MeshData Run(const Shape& root) {
        AddShape(root, {}, {});
        _mesh.bounds = BoundsOf(_mesh.positions);
        // Offsets are collected even before the first morph is met, as the blend shape needs an
        // entry for the vertices added earlier too.
        if (_morphs) _mesh.blendShapes.push_back(std::move(_morph));
        return std::move(_mesh);
    }

private:
    void AddShape(const Shape& shape, const Style& inherited, const Placement& group) {
        const Style style = inherited.With(shape);
        const SolidMesh solid = BuildSolid(shape, style.bevel, style.sides);
        const Mat4 change = Matrix(shape.morph.value_or(ShapePose{}));
        _morphs = _morphs || shape.morph;

        const auto addAt = [&](const Mat4& local) {
            // The morph applies in the shape's own space, before its pose and its group's.
            // Children get this placement, so they move along.
            const Placement placement{group.rest * local, group.morphed * local * change};
            // Unlike the style, a fade is not handed down. Without one both ends have the same
            // colour.
            AddSolid(solid, style, shape.fade.value_or(style.color), placement);
            for (const Shape& child : shape.shapes) AddShape(child, style, placement);
        };
        const Mat4 local = Matrix({shape.at, shape.turn, shape.scale});
        addAt(local);
        if (shape.mirror) {
            Vec3 flip{1};
            flip[static_cast<int>(*shape.mirror)] = -1;
            // The flip comes after the shape's own pose, so it mirrors across the group's origin:
            // a shape at x = 2 gets its twin at x = -2, children included.
            addAt(Matrix({.scale = flip}) * local);
        }
    }

    void AddSolid(const SolidMesh& solid, const Style& style, Color fade, const Placement& placement) {
        const Bounds bounds = BoundsOf(solid.positions);
        const Vec3 centre = bounds.Center();
        // Keeps the division below from dividing by zero when a solid is flat along an axis.
        const Vec3 size = glm::max(bounds.Size(), 1e-6f);
        const bool reflected = glm::determinant(placement.rest) < 0;

        // Triangles share a vertex only if it is textured from the same side, as its texture
        // coordinates depend on that.
        std::map<std::pair<std::uint32_t, int>, std::uint32_t> shared;  // By source vertex and texture side.
        for (auto triangle : solid.triangles) {
            const Vec3 first = solid.positions[triangle[0]];
            const Vec3 face =
                glm::normalize(glm::cross(solid.positions[triangle[1]] - first, solid.positions[triangle[2]] - first));
            // A reflection reverses the winding, and this restores it. The face normal is taken
            // before, while the corners are still in the solid's own order.
            if (reflected) std::swap(triangle[1], triangle[2]);
            // Flat triangles share no vertices, since each needs its own normal.
            if (style.flat) shared.clear();

            for (const std::uint32_t source : triangle) {
                const Vec3 local = solid.positions[source];
                const Vec3 localNormal = style.flat ? face : solid.normals[source];
                // With seams a whole triangle is textured from one side, even where its shading
                // stays smooth.
                const Vec3 textureNormal = style.seams ? face : localNormal;
                const int side = NearestSide(PlaceNormal(placement.rest, textureNormal));
                const auto next = static_cast<std::uint32_t>(_mesh.positions.size());
                const auto [entry, isNew] = shared.try_emplace({source, side}, next);
                _mesh.indices.push_back(entry->second);
                if (!isNew) continue;

                const Vec3 withinSolid = (local - centre) / size;
                AddPosition(local, localNormal, placement);
                // Runs from the fade at the solid's bottom, where y is -0.5, to the style's colour
                // at its top.
                _mesh.colors.push_back(Lerp(fade, style.color, withinSolid.y + 0.5f));
                _mesh.uv0.push_back(Project(withinSolid, NearestSide(textureNormal)) + 0.5f);
                // Measured in the model's units, so a pattern keeps its size on shapes of any
                // scale, while uv0 stretches over the solid from 0 to 1. Needs the position that
                // AddPosition has just added.
                _mesh.uv1.push_back(Project(_mesh.positions.back(), side));
                _mesh.glow.push_back(style.glow);
                _mesh.trim.push_back(style.trim ? 1.0f : 0.0f);
            }
        }
    }

    void AddPosition(Vec3 local, Vec3 normal, const Placement& placement) {
        _mesh.positions.emplace_back(placement.rest * Vec4{local, 1});
        _mesh.normals.push_back(PlaceNormal(placement.rest, normal));
        // Both offsets are taken from the last entry, so the position and normal at rest must be
        // added first.
        _morph.positionOffsets.push_back(Vec3{placement.morphed * Vec4{local, 1}} - _mesh.positions.back());
        _morph.normalOffsets.push_back(PlaceNormal(placement.morphed, normal) - _mesh.normals.back());
    }

    MeshData _mesh;
    BlendShape _morph{"Morph", {}, {}};
    bool _morphs = false;
};

}  // namespace

MeshData BakeShape(const Shape& root) {
    return Baker{}.Run(root);
}

}  // namespace engine
