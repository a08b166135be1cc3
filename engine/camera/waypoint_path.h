#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An authored route of straight lines.
class WaypointPath : public Component {
public:
    static void Describe(Type<WaypointPath>& type);

    /// From the first waypoint to the last.
    float Length() const;

    std::vector<Vec3> waypoints;  ///< In its object's space.
};

}  // namespace engine
