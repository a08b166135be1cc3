#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/prelude.h"
#include "engine/scene/world.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_folder.h"

namespace engine {

/// A fresh world on the real content, at 60 frames a second. The test fails on any fault that it does not take.
/// It is an entity, so a test can own callbacks: `event.Subscribe(this, [&] { ... })`.
class WorldTest : public testing::Test, public Entity {
protected:
    static constexpr double FrameTime = 1.0 / playtest::Driver::DefaultFrameRate;

    WorldTest();
    ~WorldTest() override;

    /// Ends the world and makes an empty one, as if the program were started again. The data folder stays.
    void NewWorld(std::uint64_t seed = 1);

    /// Instantiates a template, given as JSON or by its address.
    Ref<SceneObject> Spawn(const std::string& jsonOrAddress, Ref<SceneObject> parent = {});
    /// The same, giving the first `T` in it.
    template <class T>
    Ref<T> Spawn(const std::string& jsonOrAddress, Ref<SceneObject> parent = {}) {
        return Spawn(jsonOrAddress, parent)->GetInChildren<T>(Inactive::Include);
    }

    void Step(int frames = 1);
    void StepSeconds(double realSeconds);
    /// False if `condition` has not come to hold after `realSeconds`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double realSeconds = 10);

    /// The faults so far, which no longer fail the test.
    std::vector<std::string> TakeFaults();
    /// How many log lines contain `text`.
    int Logged(std::string_view text) const;
    /// An empty folder of this test's own, removed afterwards.
    const std::string& DataFolder();

    std::unique_ptr<World> world;
    /// Taps, drags, presses keys and takes pictures.
    std::unique_ptr<playtest::Driver> driver;
    std::vector<std::string> logLines;

private:
    void EndWorld();

    std::unique_ptr<playtest::TemporaryFolder> _dataFolder;
    int _spawnedTexts = 0;
};

}  // namespace engine
