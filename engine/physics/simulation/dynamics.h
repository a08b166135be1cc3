#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/settings.h"

class btRigidBody;
class btTypedConstraint;

namespace engine {

class Solid;

/// Bullet's world. It holds solids only, and knows neither triggers nor gravity.
class Dynamics {
public:
    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point;
        Vec3 normal;  ///< From `b` to `a`.
        bool firm;    ///< False while they are only very close.
    };

    explicit Dynamics(const PhysicsSettings& settings);
    ~Dynamics();

    /// Without a layer it touches nothing.
    void Add(Solid& solid, std::optional<Layer> layer);
    void Remove(Solid& solid);
    void OnPlaced(Solid& solid);
    void Add(btTypedConstraint& constraint);
    void Remove(btTypedConstraint& constraint);
    /// Stands at the origin, for joints that are tied to the world.
    btRigidBody& Anchor() const;

    void Step();
    /// As the last step left them.
    std::vector<Touch> Touches() const;

private:
    struct Bullet;

    void WakeAround(const Solid& solid);

    const PhysicsSettings& _settings;
    std::unique_ptr<Bullet> _bullet;
};

}  // namespace engine
