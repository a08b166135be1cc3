/*
 * Measures world ticks under two kinds of motion: a thousand tweens among five thousand objects
 * that do nothing, and a hundred fires that play without being drawn. The scene is set up before
 * the timed loop, which then does nothing but tick.
 */
#include <benchmark/benchmark.h>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/types.h"

namespace engine {
namespace {

void FrameOfTweensAmongIdleObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 5000; ++i) SceneObject::Create("Idle");
    for (int i = 0; i < 1000; ++i) {
        const auto object = SceneObject::Create("Tweened");
        // The three kinds take turns: 334 moves, 333 scalings and 333 rotations.
        const Tween tween = i % 3 == 0   ? tween::Move(object, Vec3{1}, 1)
                            : i % 3 == 1 ? tween::Scale(object, 2, 1)
                                         : tween::LocalRotate(object, {0, 360, 0}, 1, RotateMode::LocalAxes);
        // Endless loops keep the load the same, however many iterations the benchmark runs.
        tween.Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
    }
    for (auto _ : state) world.Tick(Time::Step);
}
BENCHMARK(FrameOfTweensAmongIdleObjects)->Unit(benchmark::kMicrosecond);

void FrameOfUndrawnFires(benchmark::State& state) {
    RegisterEngineTypes(TypeRegistry::Global());
    World world;
    const Template<ParticleSystem> fire{"effects/burning_flame"};
    for (int i = 0; i < 100; ++i) fire.Instantiate()->Play();
    for (auto _ : state) world.Tick(Time::Step);
}
BENCHMARK(FrameOfUndrawnFires)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
