/*
 * Measures what a screen full of widgets costs in three ways: a frame in which one label changes,
 * a raycast, and painting into a painter that throws the triangles away. Each benchmark builds its
 * own gallery before its timed loop, so loading the widgets is not measured.
 */
#include <benchmark/benchmark.h>

#include "engine/prelude.h"
#include "engine/render/overlay.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/types.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// A world that shows a full screen of widgets.
struct Gallery {
    Gallery() {
        RegisterEngineTypes(TypeRegistry::Global());
        root = Template<>{"playtest/widget_gallery"}.Instantiate();
        world.Tick(Time::Step);
    }

    World world;
    Ref<SceneObject> root;
};

void FrameWithACountingButton(benchmark::State& state) {
    Gallery gallery;
    const Ref<Text> label = gallery.root->Find("Face/Label")->Get<Text>();
    int count = 0;
    for (auto _ : state) {
        // The text differs from the one before in each iteration, so no frame can reuse the last
        // one. The remainder keeps it to three digits: 999 is followed by 0.
        label->SetText(std::to_string(++count % 1000));
        gallery.world.Tick(Time::Step);
    }
}
BENCHMARK(FrameWithACountingButton)->Unit(benchmark::kMicrosecond);

void CanvasRaycast(benchmark::State& state) {
    Gallery gallery;
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll(Screen::Size() * 0.3f));
}
BENCHMARK(CanvasRaycast)->Unit(benchmark::kMicrosecond);

void CanvasTriangles(benchmark::State& state) {
    struct : Painter {
        void Triangles(const Paint&, std::span<const PaintVertex>, std::span<const std::uint32_t>) override {}
    } painter;
    Gallery gallery;
    // Painted once untimed, so that work done only for the first painting is not charged to the
    // loop.
    Overlay::Painting.Raise(painter);
    for (auto _ : state) Overlay::Painting.Raise(painter);
}
BENCHMARK(CanvasTriangles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
