#pragma once

#include <array>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/simulation/settings.h"

namespace engine {

class ColliderProxy;

/// Keeps a Bullet tree shallow. Adding a lane's objects one behind the other would turn it into a list.
class TreeBalancer {
public:
    void OnAdded() { ++_added; }
    void Balance(btDbvt& tree);

private:
    int _added = 0;
};

/// Finds colliders by place. With a tree for each layer, a shot never looks at other shots.
class ColliderIndex {
public:
    /// A collider's place in the index.
    struct Entry {
        btDbvtNode* leaf = nullptr;
        Layer layer;
    };

    /// `heading` is where the box is expected to move in the next step.
    void Put(Entry& entry, ColliderProxy& proxy, Layer layer, const Bounds& box, Vec3 heading);
    void Remove(Entry& entry);
    /// All whose boxes touch `box`, and perhaps a few more. Valid until the next call.
    const std::vector<ColliderProxy*>& Near(const Bounds& box, LayerMask layers);

private:
    std::array<btDbvt, PhysicsSettings::MaxLayers> _trees;
    std::array<TreeBalancer, PhysicsSettings::MaxLayers> _balancers;
    std::uint32_t _usedLayers = 0;
    std::vector<const btDbvtNode*> _stack;
    std::vector<ColliderProxy*> _found;
};

}  // namespace engine
