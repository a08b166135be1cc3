#include "tests/support/fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/types.h"

namespace engine {

WorldTest::WorldTest() {
    RegisterEngineTypes(TypeRegistry::Global());
    NewWorld();
}

WorldTest::~WorldTest() {
    Expire();  // The test's own members, which its callbacks use, are gone already.
    EndWorld();
    if (!_dataFolder.empty()) std::filesystem::remove_all(_dataFolder);
}

void WorldTest::NewWorld(std::uint64_t seed) {
    EndWorld();
    world = std::make_unique<World>(WorldOptions{.seed = seed});
    Log::SetPrintLevel(LogLevel::Silent);
    Log::Written.Subscribe(this, [this](LogLevel, const std::string& line) { logLines.push_back(line); });
}

void WorldTest::EndWorld() {
    if (!world) return;
    world->MakeCurrent();
    world->DestroyAllObjects();
    EXPECT_THAT(Faults(), testing::IsEmpty());
    world.reset();
}

Ref<SceneObject> WorldTest::Spawn(const std::string& jsonOrAddress, Ref<SceneObject> parent) {
    if (!Trim(jsonOrAddress).starts_with('{')) return Template<>{jsonOrAddress}.Instantiate(parent);
    const std::string address = "test/object" + std::to_string(++_spawnedTexts);
    Content::AddFile(address, jsonOrAddress);
    return Template<>{address}.Instantiate(parent);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Tick(FrameTime);
}

void WorldTest::StepSeconds(double realSeconds) {
    Step(RoundToInt(realSeconds / FrameTime));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, double realSeconds) {
    for (int frames = RoundToInt(realSeconds / FrameTime); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

std::vector<std::string> WorldTest::TakeFaults() {
    return std::exchange(Faults(), {});
}

int WorldTest::Logged(std::string_view text) const {
    return int(std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.find(text) != line.npos; }));
}

const std::string& WorldTest::DataFolder() {
    if (_dataFolder.empty()) {
        _dataFolder = std::filesystem::temp_directory_path() / "gatefire-test-XXXXXX";
        if (!mkdtemp(_dataFolder.data())) throw std::runtime_error("cannot make " + _dataFolder);
    }
    return _dataFolder;
}

}  // namespace engine
