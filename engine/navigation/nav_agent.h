#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the `NavSurface`s to a destination. Disabling it ends the walk.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    /// Heads for `destination`, or as near to it as the surfaces allow. False, and it stays where it is, when it is
    /// disabled or stands on no surface.
    bool SetDestination(Vec3 destination);
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;    ///< Degrees a second.
    float stoppingDistance = 0;  ///< It comes to rest this far before the destination.
    bool updateRotation = true;  ///< Whether it turns to face the way it walks.
    bool isStopped = false;      ///< Halts it without forgetting the path.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Walk();
    void Advance(float distance);

    std::vector<Vec3> _corners;  ///< Still ahead, the next one last.
    Vec3 _velocity{0};
};

}  // namespace engine
