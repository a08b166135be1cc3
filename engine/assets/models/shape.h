#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

/// Where a shape stands within its group.
struct ShapePose {
    static void Describe(Type<ShapePose>& type);

    Vec3 at{0};
    Vec3 turn{0};  ///< Euler degrees.
    Vec3 scale{1};
};

/// One solid, a group of shapes, or both. docs/models.md explains every field with examples.
struct Shape {
    ENGINE_MEMBER_ENUM(Axis, x, y, z);
    using Numbers = std::vector<float>;

    static void Describe(Type<Shape>& type);
    /// Throws when the fields do not make a solid that can be built.
    void Validate();

    std::optional<Vec3> box;       ///< Full size.
    std::optional<Vec3> sphere;    ///< Radii.
    std::optional<Vec2> plane;     ///< Full size of one face that looks along the axis.
    Numbers cylinder;              ///< Radius, length and, for a cone, the radius at the top.
    std::optional<Vec2> capsule;   ///< Radius and full length.
    std::optional<Vec2> torus;     ///< Radius of the ring and of its tube.
    std::vector<Numbers> lathe;    ///< Radius, height and an optional corner radius; the solid lies to the left.
    std::vector<Numbers> outline;  ///< Two coordinates and an optional corner radius.
    std::vector<Numbers> tube;     ///< Three coordinates and the radius there, which carries on until given again.
    std::vector<Shape> shapes;

    float depth = 1;  ///< Thickness of an outline.
    float arc = 360;  ///< Degrees that a round solid covers.
    float round = 0;  ///< Corner radius of a box or an outline, as seen along the axis.
    Vec2 taper{1};    ///< Size of the far end of the axis, relative to the near end.
    std::optional<Axis> axis;

    Vec3 at{0};
    Vec3 turn{0};  ///< Euler degrees.
    Vec3 scale{1};
    std::optional<Axis> mirror;      ///< Adds a twin reflected along this axis of the group.
    std::optional<ShapePose> morph;  ///< The change, about its own origin, at full weight of blend shape 0.
    std::optional<Color> fade;       ///< The colour at the solid's lowest point.

    // A group hands these down to the shapes that leave them out.
    std::optional<Color> color;
    std::optional<float> bevel;
    std::optional<int> sides;
    std::optional<float> glow;
    std::optional<bool> trim;
    std::optional<bool> flat;
    std::optional<bool> seams;
};

}  // namespace engine
