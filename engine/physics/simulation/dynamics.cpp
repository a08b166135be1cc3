/*
 * Keeps the solids and joints in a Bullet world that `Step` moves on by one fixed step. A solid
 * enters with its own layer as filter group and the layers it meets as mask, and `PairFilter` uses
 * both to decide which pairs Bullet examines. Solids at rest sleep and are skipped, so adding,
 * placing and removing also have to manage who is awake. After a step `Touches` condenses Bullet's
 * contact manifolds into one touch each.
 */
#include "engine/physics/simulation/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/solid.h"

namespace engine {

namespace {

constexpr int PooledContacts = 256;  ///< More come from the heap.
constexpr int SolverIterations = 16;
constexpr float SlowestBounce = 1;
constexpr float FirmGap = 0.005f;

// Relies on the user pointer of each body in the world being its `Solid`; a proxy's client object
// is that body.
const Solid& SolidOf(const void* object) {
    return *static_cast<const Solid*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

/// Bullet's own upkeep reshapes its tree by the addresses of the nodes, so that two runs would differ.
class RepeatableBroadphase : public btDbvtBroadphase {
public:
    // New pairs are found as boxes move; this only drops those that have parted.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        // Returning true tells the cache to drop the pair.
        struct Parted : btOverlapCallback {
            bool processOverlap(btBroadphasePair& pair) override {
                return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                                  static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
            }
        } parted;
        m_paircache->processAllOverlappingPairs(&parted, dispatcher);
        balancer.Balance(m_sets[DYNAMIC_SET]);
    }

    TreeBalancer balancer;
};

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        // One direction is enough, because `PhysicsSettings::FillMatrix` enters each meeting on
        // both sides. A solid without a layer has group 0 and mask 0, so it fails here whether it
        // comes first or second.
        if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
        const Solid& a = SolidOf(first->m_clientObject);
        const Solid& b = SolidOf(second->m_clientObject);
        return (a.IsDynamic() || b.IsDynamic()) && !a.Ignores(b);
    }
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // The release is protected in Bullet's class; this opens it to `Remove`.
    void ForgetSweeps() { releasePredictiveContacts(); }

private:
    /// Kinematic velocities come from `Solid::Aim`.
    void saveKinematicState(btScalar) override {}
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

}  // namespace

// The order of the members matters: the world holds pointers to the others, so it is built last
// and destroyed first.
struct Dynamics::Bullet {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    RepeatableBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Mass 0 makes it immovable. It serves constraints without being added to the world.
    btRigidBody anchor{0, nullptr, nullptr};
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const PhysicsSettings& settings) : _settings(settings), _bullet(std::make_unique<Bullet>()) {
    DynamicsWorld& world = _bullet->world;
    // Bullet has a default gravity and hands it to bodies as they are added, so it is cleared
    // before there are any.
    world.setGravity({0, 0, 0});
    // Bullet then renews only the boxes of active bodies. A sleeping one that is moved needs
    // `OnPlaced`.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&_bullet->filter);
    world.getSolverInfo().m_numIterations = SolverIterations;
    world.getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
}

// Defined here because `Bullet` is an incomplete type in the header.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Solid& solid, std::optional<Layer> layer) {
    const int group = layer ? int(LayerMask::Of(*layer).bits) : 0;
    const int mask = layer ? int(_settings.Meeting(*layer).bits) : 0;
    _bullet->world.addRigidBody(&solid.Bullet(), group, mask);
    _bullet->broadphase.balancer.OnAdded();
    // One that is awake would keep all that touches it awake.
    if (!solid.IsDynamic()) solid.Bullet().forceActivationState(ISLAND_SLEEPING);
}

void Dynamics::Remove(Solid& solid) {
    // Has to come before the removal, which destroys the broadphase handle that holds the solid's
    // box and mask.
    WakeAround(solid);
    // A sweep's contacts outlive their step, and would point at the solid when it is gone.
    _bullet->world.ForgetSweeps();
    _bullet->world.removeRigidBody(&solid.Bullet());
}

void Dynamics::OnPlaced(Solid& solid) {
    // The box is renewed first, since `WakeAround` searches with it.
    _bullet->world.updateSingleAabb(&solid.Bullet());
    solid.Bullet().activate();
    WakeAround(solid);
}

void Dynamics::WakeAround(const Solid& solid) {
    const btBroadphaseProxy* own = solid.Bullet().getBroadphaseHandle();
    if (own->m_collisionFilterMask == 0) return;

    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* other) override {
            // Overlapping boxes suffice, so near neighbours wake too. Without force, `activate`
            // leaves static and kinematic bodies as they are.
            if (other->m_collisionFilterGroup & mask) SolidOf(other->m_clientObject).Bullet().activate();
            return true;
        }
        int mask = 0;
    } waker;
    waker.mask = own->m_collisionFilterMask;
    _bullet->broadphase.aabbTest(own->m_aabbMin, own->m_aabbMax, waker);
}

void Dynamics::Add(btTypedConstraint& constraint) {
    _bullet->world.addConstraint(&constraint, /*disableCollisionsBetweenLinkedBodies=*/true);
}

void Dynamics::Remove(btTypedConstraint& constraint) {
    _bullet->world.removeConstraint(&constraint);
}

btRigidBody& Dynamics::Anchor() const {
    return _bullet->anchor;
}

void Dynamics::Step() {
    // With 0 substeps Bullet advances by exactly the given time, without saving up or
    // interpolating a remainder.
    _bullet->world.stepSimulation(Time::Step, /*maxSubSteps=*/0);
}

std::vector<Dynamics::Touch> Dynamics::Touches() const {
    std::vector<Touch> touches;
    for (int i = 0; i < _bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(i);
        // Bullet can keep a manifold while only the boxes overlap.
        if (manifold.getNumContacts() == 0) continue;

        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        bool pushed = false;
        // The point with the smallest distance stands for the whole manifold, but an impulse at
        // any point makes the touch firm. Without impulses, a smallest gap of 0.004 is firm and
        // one of 0.02 is not.
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
            pushed |= point.getAppliedImpulse() > 0;
        }
        touches.push_back({SolidOf(manifold.getBody0()).ColliderAt(deepest->m_index0),
                           SolidOf(manifold.getBody1()).ColliderAt(deepest->m_index1),
                           FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB),
                           pushed || deepest->getDistance() < FirmGap});
    }
    return touches;
}

}  // namespace engine
