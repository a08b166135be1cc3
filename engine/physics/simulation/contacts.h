#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/dynamics.h"

namespace engine {

class PhysicsWorld;

/// Two colliders, the older one first. Game code runs between finding and reporting it, so either may be gone.
struct ColliderPair {
    ColliderPair(const ColliderProxy& a, const ColliderProxy& b);

    std::pair<std::uint64_t, std::uint64_t> ids;
    Ref<Collider> first;
    Ref<Collider> second;
};

/// Calls the contact hooks of the enabled components on each collider's object and on its body's object.
class ContactDispatcher {
public:
    static void TriggerEnter(const ColliderPair& pair);
    static void TriggerExit(const ColliderPair& pair);
    /// `normal` points from the second to the first.
    static void CollisionEnter(const ColliderPair& pair, Vec3 point, Vec3 normal);
    static void CollisionExit(const ColliderPair& pair, Vec3 point, Vec3 normal);
};

/// Finds which colliders enter and leave triggers. Only those that have moved or changed are looked at.
class TriggerContacts {
public:
    explicit TriggerContacts(PhysicsWorld& world) : _world(world) {}

    void Find();
    /// Exits first, then entries in the order in which they happened during the step.
    void Report();
    /// For a collider that is disabled or destroyed. In the first case its exits are reported with the next step.
    void Forget(ColliderProxy& collider);

private:
    struct Entry {
        ColliderPair pair;
        float fraction;  ///< Of the step.
        Vec3 firstTravel;
        Vec3 secondTravel;
    };

    bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) const;
    void FindEntries(ColliderProxy& collider);
    void FindExits(ColliderProxy& collider);
    void Leave(ColliderProxy& a, ColliderProxy& b);
    void Report(const Entry& entry);

    PhysicsWorld& _world;
    std::vector<ColliderProxy*> _restless;
    std::vector<Entry> _entries;
    std::vector<ColliderPair> _exits;
    /// Bodies that a contact has stopped short during this report: they never got to their later contacts.
    std::vector<Ref<Rigidbody>> _stopped;
};

/// Finds which solid colliders begin and cease to touch.
class SolidContacts {
public:
    void Find(const std::vector<Dynamics::Touch>& touches);
    void Report();

private:
    struct Contact {
        ColliderPair pair;
        Vec3 point;
        Vec3 normal;
    };

    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> _touching;
    std::vector<Contact> _begun;
    std::vector<Contact> _ended;
};

}  // namespace engine
