/*
 * Moves an object along a path of corners, speeding up, braking and turning as it goes.
 * SetDestination asks the NavMesh for the path and stores it reversed, so the next corner can be
 * popped cheaply off the back. In each navigation phase while enabled, Walk picks a pace from the
 * distance left, and Advance spends it on the corners.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/assets/describe.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
/// It stops this much inside its stopping distance, so that rounding never leaves it just short of arriving.
constexpr float ArrivalMargin = 0.001f;
}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("updateRotation", &NavAgent::updateRotation);
}

void NavAgent::OnEnable() {
    World::On(Phase::Navigation).Subscribe(this, &NavAgent::Walk);
}

void NavAgent::OnDisable() {
    World::On(Phase::Navigation).Unsubscribe(this);
    _corners.clear();
    _velocity = Vec3{0};
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled()) return false;
    const Vec3 position = Object().Position();
    // Replaces the old path even when the search fails, so a failed call also ends the walk under
    // way. The velocity is kept, so a new destination does not start the agent from rest.
    _corners = NavMesh::Current().FindPath(position, destination);
    if (_corners.empty()) {
        Log::Warning("{} cannot walk: it stands on no NavSurface", Path());
        return false;
    }
    // The mesh knows heights only roughly, so the agent keeps its own height above it.
    const float lift = position.y - _corners.front().y;
    for (Vec3& corner : _corners) corner.y += lift;
    std::reverse(_corners.begin(), _corners.end());
    // Drops the path's starting corner. If it was the only one, the list is now empty and the
    // agent counts as arrived.
    _corners.pop_back();
    return true;
}

float NavAgent::RemainingDistance() const {
    if (_corners.empty()) return 0;
    float distance = Distance(Object().Position(), _corners.back());
    for (std::size_t i = 1; i < _corners.size(); ++i) distance += Distance(_corners[i - 1], _corners[i]);
    return distance;
}

void NavAgent::Walk() {
    const float ahead = RemainingDistance() - stoppingDistance;
    // An empty path leaves 0 to go, so with a stoppingDistance of 0 or more the function returns
    // before it reads _corners.back().
    if (isStopped || ahead <= 0) {
        _velocity = Vec3{0};
        return;
    }
    const float delta = Time::Delta();
    // Leaves the velocity alone while game time stands still, so the walk resumes at its old pace.
    if (delta == 0) return;

    const Vec3 heading = Normalized(_corners.back() - Object().Position());
    // The highest speed from which the agent can still stop in the distance left, from v² = 2ad.
    // With speed 3.5 and acceleration 8, braking begins about 0.77 before the stopping point.
    const float brakingSpeed = std::sqrt(2 * acceleration * ahead);
    const float pace = std::min({Length(_velocity) + acceleration * delta, speed, brakingSpeed});
    _velocity = heading * pace;
    Advance(std::min(pace * delta, ahead + ArrivalMargin));

    // Height is dropped so that the agent stays upright on slopes. A purely vertical heading
    // leaves no direction to face, and the rotation is kept.
    const Vec3 facing{heading.x, 0, heading.z};
    if (updateRotation && facing != Vec3{0}) {
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(facing), angularSpeed * delta));
    }
}

void NavAgent::Advance(float distance) {
    Vec3 position = Object().Position();
    while (!_corners.empty()) {
        const float toCorner = Distance(position, _corners.back());
        position = MoveTowards(position, _corners.back(), distance);
        // A corner within reach is passed and the rest of the distance goes to the next one, so
        // corners cost no speed: with 0.5 to move and a corner 0.2 away, 0.3 is left. Anything
        // left after the last corner is discarded.
        if (toCorner > distance) break;
        distance -= toCorner;
        _corners.pop_back();
    }
    Object().SetPosition(position);
}

}  // namespace engine
