/*
 * Measures physics steps with shots that fly through trigger gates, once through the engine and
 * once through Bullet alone, and the first path on a navigation surface. Both shot benchmarks take
 * their positions, sizes and speed from the same constants and functions, so the difference
 * between their times is what the engine adds. Shots that leave the lane are put back at its
 * start, which keeps the load steady.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Shots fly down a lane of gates, and start again at its end. An iteration is one physics step.
constexpr int GateCount = 300;
constexpr float LaneLength = 600;
constexpr Vec3 GateSize{3.6f, 3, 0.1f};
constexpr float ShotRadius = 0.1f;
constexpr float ShotSpeed = 40;

Vec3 GatePosition(int index) {
    // The whole-number division puts gates in pairs, left and right at the same z, 4 apart: gates
    // 0 and 1 at z 0, gates 2 and 3 at z 4, the last pair at z 596.
    return {index % 2 ? 2 : -2, 1.5f, float(index / 2) * LaneLength / (GateCount / 2)};
}

Vec3 ShotPosition(int index, int count) {
    // Eight columns from x -3.5 to 3.5, with z spread evenly over the lane. Of 400 shots, number
    // 10 starts at x -1.5 and z 15.
    return {float(index % 8) - 3.5f, 1, float(index) * LaneLength / float(count)};
}

struct HitCounter : Component {
    explicit HitCounter(double& total) : hits(total) {}
    void OnTriggerEnter(Collider&) override { ++hits; }

    double& hits;
};

Ref<SceneObject> MakeObject(Vec3 position, const char* layer) {
    const Ref<SceneObject> object = SceneObject::Create(layer);
    object->SetPosition(position);
    object->SetLayer(Layer::Named(layer));
    return object;
}

void ShotsAmongTriggers(benchmark::State& state) {
    // Declared before the world, so that it outlives the counters that refer to it.
    double hits = 0;
    World world;
    for (int i = 0; i < GateCount; ++i) {
        const Ref<BoxCollider> gate = MakeObject(GatePosition(i), "Default")->Add<BoxCollider>();
        gate->SetTrigger(true);
        gate->SetSize(GateSize);
    }
    std::vector<Ref<SceneObject>> shots;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> shot =
            shots.emplace_back(MakeObject(ShotPosition(i, int(state.range(0))), "Projectile"));
        const Ref<Rigidbody> body = shot->Add<Rigidbody>();
        body->useGravity = false;
        body->SetVelocity({0, 0, ShotSpeed});
        const Ref<SphereCollider> ball = shot->Add<SphereCollider>();
        ball->SetTrigger(true);
        ball->SetRadius(ShotRadius);
        shot->Add<HitCounter>(hits);
    }

    for (auto _ : state) {
        world.Tick(Time::Step);
        for (const Ref<SceneObject>& shot : shots) {
            // Moved back by a lane's length and not set to 0, so the shots keep their spacing: z
            // 600.5 becomes 0.5.
            if (shot->LocalPosition().z > LaneLength) shot->Move({0, 0, -LaneLength});
        }
    }
    // Divided by the number of iterations, so it reads as hits per step.
    state.counters["hits"] = {hits, benchmark::Counter::kAvgIterations};
}
// With no shots, the run shows what the gates cost by themselves.
BENCHMARK(ShotsAmongTriggers)->Arg(0)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

/// The same bodies and filter, with no sweeps, scene or hooks.
void ShotsAmongTriggersInBareBullet(benchmark::State& state) {
    constexpr int GateGroup = 1;
    constexpr int ShotGroup = 2;
    // Bullet takes half extents: the gate of 3.6 by 3 by 0.1 becomes 1.8, 1.5 and 0.05.
    btBoxShape box{btVector3{GateSize.x, GateSize.y, GateSize.z} / 2};
    btSphereShape ball{ShotRadius};
    // The bodies and their shapes come before the world, because the world still reaches its
    // bodies while it is destroyed.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    world.setGravity({0, 0, 0});
    // Leaves out the boxes of bodies at rest, so the static gates are not updated in each step.
    world.setForceUpdateAllAabbs(false);

    const auto add = [&](float mass, btCollisionShape& shape, Vec3 position, int group, int mask) -> btRigidBody& {
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape));
        // Set before the body is added, since Bullet places it in the broadphase by its position
        // at that moment.
        body.getWorldTransform().setOrigin({position.x, position.y, position.z});
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(&body, group, mask);
        return body;
    };
    // A mass of 0 makes a gate static. Gates go in first, so the bodies from index GateCount on
    // are the shots, as the loop below expects.
    for (int i = 0; i < GateCount; ++i) add(0, box, GatePosition(i), GateGroup, ShotGroup);
    for (int i = 0; i < state.range(0); ++i) {
        add(1, ball, ShotPosition(i, int(state.range(0))), ShotGroup, GateGroup).setLinearVelocity({0, 0, ShotSpeed});
    }

    for (auto _ : state) {
        // With 0 substeps, Bullet makes one step of exactly this length instead of dividing the
        // time into fixed ones.
        world.stepSimulation(Time::Step, 0);
        for (std::size_t i = GateCount; i < bodies.size(); ++i) {
            if (bodies[i]->getWorldTransform().getOrigin().z() > LaneLength) bodies[i]->translate({0, 0, -LaneLength});
        }
    }
}
BENCHMARK(ShotsAmongTriggersInBareBullet)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

/// What the first enemy to walk in a level pays for the navigation mesh.
void FirstPathOnALane(benchmark::State& state) {
    World world;
    const Ref<SceneObject> lane = MakeObject({0, -0.5f, LaneLength / 2}, "Ground");
    lane->SetLocalScale({9, 1, LaneLength});
    lane->Add<NavSurface>();
    const Ref<NavAgent> agent = MakeObject({2, 0, 100}, "Enemy")->Add<NavAgent>();

    for (auto _ : state) {
        // Each request for a path thus follows a fresh activation of the surface, not one that
        // earlier iterations have already used. The switching is part of the measured time.
        lane->SetActive(false);
        lane->SetActive(true);
        benchmark::DoNotOptimize(agent->SetDestination({2, 0, 85}));
    }
}
BENCHMARK(FirstPathOnALane)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
