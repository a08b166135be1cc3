/*
 * Runs particle systems and trails in a stepped world and checks counts, bounds and the moment
 * they stop. Emitters come from short JSON texts or from the game's own effects, and a painter
 * that counts triangles shows whether anything is drawn. Expected values follow from the authored
 * times and speeds, so lifetimes are chosen to outlast or to end within the stepped time.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbon.h"
#include "tests/support/fixture.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

struct CountingPainter final : Painter {
    // Three indices make one triangle; paint and vertices are ignored.
    void Triangles(const Paint&, std::span<const PaintVertex>, std::span<const std::uint32_t> indices) override {
        triangles += int(indices.size()) / 3;
    }

    int triangles = 0;
};

class ParticlesTest : public WorldTest {
protected:
    Ref<ParticleSystem> SpawnSystem(const std::string& emitter) {
        return Spawn<ParticleSystem>(R"({"components": {"ParticleSystem": {"emitter": )" + emitter + "}}}");
    }
};

TEST_F(ParticlesTest, EveryEffectWaitsDrawsAndStopsOnceWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the generator's state. If its next value still equals the game's at the end, no
    // effect has drawn from the game's sequence.
    RandomGenerator before = Random::Generator();
    for (const std::string& address : Content::List("effects")) {
        // Documents without components of their own can't be spawned as a particle system.
        if (!Content::Document(address).Find("components")) continue;
        SCOPED_TRACE(address);
        const auto effect = Spawn<ParticleSystem>(address);
        int stops = 0;
        effect->Stopped.Subscribe(this, [&] { ++stops; });
        Step(2);
        EXPECT_EQ(effect->ParticleCount(), 0);

        effect->Play();
        Step(2);
        CountingPainter painter;
        effect->Draw(painter, {});
        EXPECT_GT(painter.triangles, 0);
        effect->Stop();
        // This also limits the content: after Stop, an effect has 3.5 seconds to let its last
        // particle die.
        StepSeconds(3.5);
        EXPECT_EQ(stops, 1);
    }
    EXPECT_EQ(Random::Value(), before.Value());
}

TEST_F(ParticlesTest, EmitsAsAuthoredAtAnyFrameRate) {
    // In order: 3 at the start plus 2 from the burst; 2 at each of 0, 0.3, 0.6 and 0.9 s; 12.5
    // rounded down; 500 held at the cap of 7. A lifetime of 9 keeps any from dying before they are
    // counted.
    const std::pair<const char*, int> afterOneSecond[] = {
        {R"({"lifetime": 9, "count": 3, "duration": 0.5, "bursts": [{"at": 0.3, "count": 2}]})", 5},
        {R"({"lifetime": 9, "count": 2, "duration": 0.3, "loop": true})", 8},
        {R"({"lifetime": 9, "rate": 25, "duration": 0.5})", 12},
        {R"({"lifetime": 9, "rate": 500, "duration": 1, "maxParticles": 7})", 7}};
    for (const auto& [emitter, expected] : afterOneSecond) {
        for (const int fps : {10, 144}) {
            const auto system = SpawnSystem(emitter);
            for (int frame = 0; frame < fps; ++frame) world->Tick(1.0 / fps);
            EXPECT_EQ(system->ParticleCount(), expected) << emitter << " at " << fps;
        }
    }
}

TEST_F(ParticlesTest, StartsWhereItIsPutAfterPlayAndLeavesItsParticlesInTheWorld) {
    const auto system =
        SpawnSystem(R"({"count": 1, "lifetime": 2, "shape": "Cone", "angle": 0, "speed": 3, "gravity": 2})");
    // Moved after spawning but before the first step, and the particle must still start here.
    system->Object().SetPosition({5, 0, 0});
    system->Object().SetLocalScale(2);
    Step();
    system->Object().SetPosition({});
    Step(60);
    // After one second the scale of 2 has doubled both the flight, 3 to 6, and the fall, half of 2
    // to 2. That x is still 5 shows that the particle didn't follow the object back.
    EXPECT_THAT(system->WorldBounds().Center(), IsAt(5, -2, 6));
}

TEST_F(ParticlesTest, TheStopActionWaitsForTheChildrenAndYieldsToAReplay) {
    const auto effect = Spawn<ParticleSystem>(R"({
        "components": {"ParticleSystem": {"stopAction": "Destroy", "emitter": {"count": 1, "lifetime": 0.1}}},
        "children": [{"components": {"ParticleSystem": {"emitter": {"count": 1, "lifetime": 1}}}}]})");
    // The child's particle ends the first run after about 1 s. The replay must call off the
    // destruction, so the effect is alive at 1.9 s and goes soon after 2 s.
    effect->Stopped.Once(this, [&] { effect->Play(); });
    StepSeconds(1.9);
    EXPECT_TRUE(effect);
    StepSeconds(0.3);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, ATrailReachesBackByItsTimeAndFadesWhereItLies) {
    // Zero width keeps the ribbon's thickness out of the bounds. At one unit per step, 0.5 s of
    // trail is 30 units long.
    const auto trail = Spawn<TrailRenderer>(R"({"components": {"TrailRenderer": {"time": 0.5, "startWidth": 0}}})");
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            trail->Object().Move(axis::Forward);
            Step();
        }
    };
    fly(60);
    EXPECT_THAT(trail->WorldBounds().min, IsAt(0, 0, 30));
    trail->emitting = false;
    fly(15);
    // The tail goes on fading from 30 to 45, while the head stays at 60, where emission ended,
    // although the object has reached 75.
    EXPECT_THAT(trail->WorldBounds().min, IsAt(0, 0, 45));
    EXPECT_THAT(trail->WorldBounds().max, IsAt(0, 0, 60));
    // Together with the 15 before, 31 steps have passed since the last point was laid, just over
    // its 0.5 s.
    fly(16);
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace engine
