/*
 * Measures the upkeep of scene objects: copying a small template and destroying the copy, and
 * ticking a world full of objects whose component does no work of its own.
 */
#include <benchmark/benchmark.h>

#include "engine/prelude.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Link : public Component {
public:
    static void Describe(Type<Link>& type) { type.Field("target", &Link::target).Field("speed", &Link::speed); }

    Ref<SceneObject> target;
    float speed = 0;
};

/// Includes the frame at whose end the copy is destroyed.
void CopyAndDestroyTenObjects(benchmark::State& state) {
    TypeRegistry::Global().Add<Link>();
    World world;
    // A root and nine children make ten objects. The root refers to a child and the children refer
    // to the root, so the links run both ways.
    Content::AddFile("ten", R"({"name": "Root", "components": {"Link": {"target": "Child8"}}, "children": [
        {"repeat": 9, "name": "Child${i}", "components": {"Link": {"target": "Root", "speed": 2}}}]})");
    const Template<> ten{"ten"};
    for (auto _ : state) {
        ten.Instantiate()->Destroy();
        // Without this tick, destroyed copies would pile up from one iteration to the next.
        world.Tick(0);
    }
}
BENCHMARK(CopyAndDestroyTenObjects)->Unit(benchmark::kMicrosecond);

void FrameOfIdleObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Idle")->Add<Link>();
    for (auto _ : state) world.Tick(Time::Step);
}
BENCHMARK(FrameOfIdleObjects)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
