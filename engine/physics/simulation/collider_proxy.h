#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/roster.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/solid.h"

namespace engine {

class Body;
class PhysicsWorld;

/// An enabled collider as the simulation sees it: its shape in the world, and its way since the last step.
class ColliderProxy {
public:
    enum class Mover { Game, Simulation };

    explicit ColliderProxy(Collider& owner);
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null while the collider is disabled.
    static ColliderProxy* Of(const Collider& collider) { return collider._proxy.get(); }
    static PlacedShape ShapeOf(const Collider& collider);
    static bool AreIgnored(const Collider& a, const Collider& b);

    /// Something other than its place has changed.
    void Invalidate() { _stale = true; }
    /// Catches up with its object. All that an idle collider costs is this comparison.
    void Refresh(Mover mover) {
        if (_stale || (!_dormant && _version != _object.TransformVersion())) Update(mover);
    }
    void OnBodyGone();
    /// Starts its way anew, once a step's contacts have been found.
    void EndStep();

    /// Counts up in the order in which colliders are enabled.
    std::uint64_t Id() const { return _id; }
    Layer GetLayer() const { return _object.GetLayer(); }
    Body* GetBody() const { return _body; }
    /// False while it is dormant or scaled to nothing.
    bool IsPresent() const { return _entry.leaf != nullptr; }
    bool IsSolid() const { return _solid; }
    /// Whether its overlaps may have changed since the last step.
    bool IsRestless() const { return _restless; }
    const PlacedShape& Shape() const { return _placed; }
    Vec3 Travel() const { return _placed.pose.position - _origin; }
    /// Around all of its way.
    const Bounds& SweptBox() const { return _sweptBox; }
    SolidPart AsPart() const { return {_placed.shape, _inBody, collider}; }

    Collider& collider;
    std::vector<ColliderProxy*> overlaps;  ///< Those it has entered and not yet left.

private:
    friend class PhysicsRoster<ColliderProxy>;

    void Update(Mover mover);
    void Reshape();
    void Attach(Body* body);
    void Move(Mover mover);
    void UpdateSolid(bool reshaped);

    bool _stale = true;
    bool _dormant = false;
    bool _restless = false;
    bool _solid = false;
    std::uint32_t _version = 0;
    SceneObject& _object;
    PhysicsWorld& _world;
    std::uint64_t _id;
    std::size_t _rosterIndex = 0;

    Body* _body = nullptr;
    Vec3 _scale{0};
    Vec3 _offset{0};  ///< Of the shape, from its object.
    PlacedShape _placed;
    Pose _inBody;
    Vec3 _origin{0};
    Bounds _sweptBox;
    ColliderIndex::Entry _entry;
    std::unique_ptr<Solid> _fixture;  ///< For a solid collider without a body.
};

}  // namespace engine
