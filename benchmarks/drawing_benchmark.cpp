#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/window/display.h"
#include "engine/window/gl_surface.h"
#include "game/game.h"
#include "game/runner/player/player_behaviour.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/bot/lane_choice.h"
#include "tools/playtest/scorecard.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int MeasuredLevels = 3;
constexpr int FramesBetweenSamples = 20;
constexpr Vec2 ScreenSize{540, 960};
constexpr double FrameBudgetMs = 1000.0 / 60;
/// Long enough for the loading screen to fill its bar and fade once the renderer is ready.
constexpr double LoadingScreenSeconds = 3;

void Report(benchmark::State& state, const std::string& name, const std::vector<double>& samples) {
    state.counters[name] = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    state.counters[name + "Worst"] = *std::max_element(samples.begin(), samples.end());
}

/// Draws a sample of the frames of careful play, menus included, at the quality that this machine starts with.
class DrawingSampler : public Entity {
public:
    /// Made as the game starts: it draws every frame of the loading screen, as the game does, so that what the game
    /// sends to the device and readies behind that screen is not charged to the frames sampled later.
    explicit DrawingSampler(Driver& driver) : _driver(driver) {
        Display::Current().readyForPlay = false;
        driver.Stepped.Subscribe(this, &DrawingSampler::Load);
        driver.StepUntil([] { return Display::Current().readyForPlay; });
        loadingMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _made).count();
        driver.Wait(LoadingScreenSeconds);
        driver.Stepped.Unsubscribe(this);
    }

    /// From the next frame on; those in between are not drawn.
    void Start() { _driver.Stepped.Subscribe(this, &DrawingSampler::Sample); }

    std::vector<double> calls;
    std::vector<double> triangles;  ///< Those drawn for shadows included.
    std::vector<double> shadowTriangles;
    std::vector<double> runMs;     ///< By the clock, and of runs only.
    std::vector<double> runCpuMs;  ///< Over all threads; steadier on a busy machine.
    double loadingMs = 0;          ///< By the clock, from making the renderer until it was ready for play.
    int lateShaderBuilds = 0;      ///< Over all frames drawn.

private:
    /// At the quality that this machine starts with, and at full resolution.
    void Draw() {
        Quality::SetLevel(_renderer.StartingQuality());
        Quality::SetResolutionScale(1);
        _renderer.DrawAndWait();
        lateShaderBuilds += _renderer.Statistics().lateShaderBuilds;
    }

    void Load() {
        Draw();
        Display::Current().readyForPlay = _renderer.ReadyForPlay();
    }

    void Sample() {
        const int phase = _driver.Frames() % FramesBetweenSamples;
        // The frame before a sample is drawn as well, as in the game: most of what a frame shows was uploaded for
        // the one before it, and what is kept from it is kept.
        if (phase == FramesBetweenSamples - 1) Draw();
        if (phase != 0) return;
        const std::clock_t cpuStart = std::clock();
        const auto start = std::chrono::steady_clock::now();
        Draw();
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

        const DrawStatistics& cost = _renderer.Statistics();
        calls.push_back(cost.drawCalls);
        triangles.push_back(cost.triangles + cost.shadowTriangles);
        shadowTriangles.push_back(cost.shadowTriangles);
        if (const auto runner = CurrentRunner(); runner && runner->CanReceiveHit()) {
            runMs.push_back(time.count());
            runCpuMs.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        }
    }

    Driver& _driver;
    const std::chrono::steady_clock::time_point _made = std::chrono::steady_clock::now();
    GlSurface _surface;
    Renderer _renderer;
};

void DrawingOfCarefulPlay(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    World world{{.seed = 1}};
    Screen::SetSize(ScreenSize);
    Driver driver{world};
    game::PrepareWorld(dataFolder.Path());
    std::ostringstream unread;
    Scorecard scorecard{unread};
    Bot bot{driver, scorecard, 1};
    game::StartGame();
    // As on a machine's first start, so that `lateShaderBuilds` counts what would stall there. A setting made
    // outside stands: `MESA_SHADER_CACHE_DISABLE=false` measures a start that finds the code kept from an earlier one.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    DrawingSampler sampler{driver};
    bot.Play(int(state.range(0)));

    sampler.Start();
    for (auto _ : state) bot.Play(MeasuredLevels);
    Report(state, "calls", sampler.calls);
    Report(state, "triangles", sampler.triangles);
    Report(state, "shadowTriangles", sampler.shadowTriangles);
    Report(state, "runMs", sampler.runMs);
    Report(state, "runCpuMs", sampler.runCpuMs);
    state.counters["loadingMs"] = sampler.loadingMs;
    state.counters["lateShaderBuilds"] = sampler.lateShaderBuilds;
    state.counters["runsOverBudget"] =
        double(std::count_if(sampler.runMs.begin(), sampler.runMs.end(), [](double ms) { return ms > FrameBudgetMs; }));
    if (!Faults().empty()) state.SkipWithError(Faults().front().c_str());
}
BENCHMARK(DrawingOfCarefulPlay)
    ->ArgName("afterLevel")
    ->Arg(0)
    ->Arg(14)
    ->Arg(24)
    ->Arg(36)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playtest
