/*
 * Describes the waypoint list under its own name and measures the route by summing its segments;
 * fewer than two waypoints give 0.
 */
#include "engine/camera/waypoint_path.h"

#include "engine/assets/describe.h"

namespace engine {

void WaypointPath::Describe(Type<WaypointPath>& type) {
    type.Required("waypoints", &WaypointPath::waypoints);
}

float WaypointPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < waypoints.size(); ++i) length += Distance(waypoints[i - 1], waypoints[i]);
    return length;
}

}  // namespace engine
