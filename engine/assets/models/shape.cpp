/*
 * Ties the fields of shapes and poses to their names in content, and rejects combinations that
 * cannot be built. Describe registers Validate as a check, which runs once all fields are read, so
 * it can compare them with one another. A broken rule throws through Require, and the reader
 * reports it at the shape's place in the content.
 */
#include "engine/assets/models/shape.h"

#include "engine/assets/describe.h"
#include "engine/assets/require.h"

namespace engine {
namespace {

constexpr int MostSides = 256;

/// Whether a list is absent, or long enough with `size` numbers or one more in each point.
bool IsPointList(const std::vector<Shape::Numbers>& points, std::size_t fewest, std::size_t size) {
    // With a size of 2, both [a, b] and [a, b, radius] fit.
    const auto fits = [size](const Shape::Numbers& point) { return point.size() == size || point.size() == size + 1; };
    return points.empty() || (points.size() >= fewest && std::all_of(points.begin(), points.end(), fits));
}

}  // namespace

void ShapePose::Describe(Type<ShapePose>& type) {
    type.Field("at", &ShapePose::at).Field("turn", &ShapePose::turn).Field("scale", &ShapePose::scale);
}

// Reading and copying go through this list alone. A member left out here is refused as an unknown
// field when content names it, and is skipped by a copy.
void Shape::Describe(Type<Shape>& type) {
    type.Field("box", &Shape::box).Field("sphere", &Shape::sphere).Field("plane", &Shape::plane);
    type.Field("cylinder", &Shape::cylinder).Field("capsule", &Shape::capsule).Field("torus", &Shape::torus);
    type.Field("lathe", &Shape::lathe).Field("outline", &Shape::outline).Field("tube", &Shape::tube);
    type.Field("shapes", &Shape::shapes).Field("depth", &Shape::depth).Field("arc", &Shape::arc);
    type.Field("round", &Shape::round).Field("taper", &Shape::taper).Field("axis", &Shape::axis);
    type.Field("at", &Shape::at).Field("turn", &Shape::turn).Field("scale", &Shape::scale);
    type.Field("mirror", &Shape::mirror).Field("morph", &Shape::morph).Field("fade", &Shape::fade);
    type.Field("color", &Shape::color).Field("bevel", &Shape::bevel).Field("sides", &Shape::sides);
    type.Field("glow", &Shape::glow).Field("trim", &Shape::trim).Field("flat", &Shape::flat);
    type.Field("seams", &Shape::seams).Check(&Shape::Validate);
}

void Shape::Validate() {
    // Each term counts as 0 or 1. A sum of 0 passes, since a group needs no solid of its own.
    const int solids = box.has_value() + sphere.has_value() + plane.has_value() + capsule.has_value() +
                       torus.has_value() + !cylinder.empty() + !lathe.empty() + !outline.empty() + !tube.empty();
    Require(solids <= 1, "a shape has one solid; put the others in \"shapes\"");
    // The builders in solids.cpp index these lists without looking at their length, so this and
    // the next three rules keep them within bounds.
    Require(cylinder.empty() || cylinder.size() == 2 || cylinder.size() == 3,
            "a cylinder is [radius, length] or [radius, length, topRadius]");
    Require(IsPointList(lathe, 2, 2), "a lathe is two or more points [radius, height]");
    Require(IsPointList(outline, 3, 2), "an outline is three or more points [a, b]");
    // Later points may leave the radius out and take over the one before, so the first has to
    // start it.
    Require(IsPointList(tube, 2, 3) && (tube.empty() || tube.front().size() == 4),
            "a tube is two or more points [x, y, z], the first with a radius after them");
    Require(!sides || (*sides >= 3 && *sides <= MostSides), "\"sides\" is from 3 to 256");
    Require(arc > 0 && arc <= 360, "\"arc\" is above 0 and at most 360");
    Require(bevel.value_or(0) >= 0 && round >= 0 && depth >= 0,
            "\"bevel\", \"round\" and \"depth\" cannot be negative");
}

}  // namespace engine
