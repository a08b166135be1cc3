#include <sys/resource.h>

#include <ctime>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "game/game.h"
#include "game/shell/flow/scene_controller.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/scorecard.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int PlayedLevels = 60;

/// Times each frame, without what the bot does between two. In processor time, so that a frame that was merely
/// interrupted does not count as the worst.
class FrameWatch : public Entity {
public:
    explicit FrameWatch(Driver& driver) {
        World::On(Phase::Input).Subscribe(this, [this] { _start = std::clock(); });
        game::SceneController::LevelInitialized.Subscribe(this, [this] { _isLoading = true; });
        driver.Stepped.Subscribe(this, &FrameWatch::OnFrameEnd);
    }

    double worstLoadMs = 0;  ///< Of the frames in which a level is made and set up.
    double worstOtherMs = 0;

private:
    void OnFrameEnd() {
        double& worst = std::exchange(_isLoading, false) ? worstLoadMs : worstOtherMs;
        worst = std::max(worst, 1000.0 * double(std::clock() - _start) / CLOCKS_PER_SEC);
    }

    std::clock_t _start = 0;
    bool _isLoading = false;
};

/// Up to the first frame, without a window; and on through all the content, which loads behind the loading screen.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder dataFolder;
        World world;
        game::PrepareWorld(dataFolder.Path());
        game::StartGame();
        world.Tick(Time::Step);
        if (state.range(0)) Content::LoadReferencedTemplates();
    }
}
BENCHMARK(StartUp)->ArgName("allContent")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Without drawing. `peakMegabytes` is the whole process's, so judge it with the filter "^CarefulPlay".
void CarefulPlay(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    World world;
    Driver driver{world};
    game::PrepareWorld(dataFolder.Path());
    std::ostringstream unread;
    Scorecard scorecard{unread};
    Bot bot{driver, scorecard, 1};
    game::StartGame();
    Content::LoadReferencedTemplates();
    FrameWatch watch{driver};
    for (auto _ : state) bot.Play(PlayedLevels);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["timesRealTime"] = benchmark::Counter(driver.Seconds(), benchmark::Counter::kIsRate);
    state.counters["peakMegabytes"] = double(usage.ru_maxrss) / 1024;
    state.counters["worstLevelLoadMs"] = watch.worstLoadMs;
    state.counters["worstOtherFrameMs"] = watch.worstOtherMs;
    if (!Faults().empty()) state.SkipWithError(Faults().front().c_str());
}
BENCHMARK(CarefulPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playtest
