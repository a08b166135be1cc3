/*
 * Gives a test its world and driver, and checks whenever a world ends that no fault is left over.
 * NewWorld ends the old world first, so the check runs at each restart within a test and once more
 * in the destructor.
 */
#include "tests/support/fixture.h"

#include "engine/types.h"

namespace engine {

WorldTest::WorldTest() {
    RegisterEngineTypes(TypeRegistry::Global());
    NewWorld();
}

WorldTest::~WorldTest() {
    Expire();  // The test's own members, which its callbacks use, are gone already.
    EndWorld();
}

void WorldTest::NewWorld(std::uint64_t seed) {
    EndWorld();
    world = std::make_unique<World>(WorldOptions{.seed = seed});
    driver = std::make_unique<playtest::Driver>(*world);
    Log::SetPrintLevel(LogLevel::Silent);
    // Lines from an ended world stay in the list until the test clears them.
    Log::Written.Subscribe(this, [this](LogLevel, const std::string& line) { logLines.push_back(line); });
}

void WorldTest::EndWorld() {
    // The constructor comes through here before there is any world.
    if (!world) return;
    world->MakeCurrent();
    // Objects go before the check, so that faults from their own teardown are caught as well.
    world->DestroyAllObjects();
    EXPECT_THAT(Faults(), testing::IsEmpty());
    driver.reset();
    world.reset();
}

Ref<SceneObject> WorldTest::Spawn(const std::string& jsonOrAddress, Ref<SceneObject> parent) {
    // An opening brace marks JSON, and anything else is taken as an address. JSON gets a numbered
    // address of its own, "test/object1", then "test/object2", so that no text replaces an earlier
    // one.
    if (!Trim(jsonOrAddress).starts_with('{')) return Template<>{jsonOrAddress}.Instantiate(parent);
    const std::string address = "test/object" + std::to_string(++_spawnedTexts);
    Content::AddFile(address, jsonOrAddress);
    return Template<>{address}.Instantiate(parent);
}

void WorldTest::Step(int frames) {
    driver->Step(frames);
}

void WorldTest::StepSeconds(double realSeconds) {
    driver->Wait(realSeconds);
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, double realSeconds) {
    return driver->StepUntil(condition, realSeconds);
}

std::vector<std::string> WorldTest::TakeFaults() {
    return std::exchange(Faults(), {});
}

int WorldTest::Logged(std::string_view text) const {
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return int(std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.find(text) != line.npos; }));
}

const std::string& WorldTest::DataFolder() {
    if (!_dataFolder) _dataFolder = std::make_unique<playtest::TemporaryFolder>();
    return _dataFolder->Path();
}

}  // namespace engine
