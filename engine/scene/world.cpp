/*
 * Runs a world from start-up to shutdown and lays out its frame as a fixed sequence of phases.
 * Systems subscribe through `On`; `Tick` raises the phases in order and runs the scene's hooks and
 * the routines in between. The current world and the current state decide what static calls reach,
 * so the two pointers are always set together.
 */
#include "engine/scene/world.h"

#include "engine/assets/loader/content_library.h"
#include "engine/core/random.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}

World::World(const WorldOptions& options) : _seed(options.seed) {
    // Has to come first, because the static calls below work on the current world.
    MakeCurrent();
    // Made first so that they go last: any other system may still log or reach the scene as it ends.
    Faults();
    Scene::Current();
    Random::Generator() = RandomGenerator{_seed};
    if (!options.contentFolder.empty()) ContentLibrary::Current().folder = options.contentFolder;
}

World::~World() {
    // Ending a world that is not the current one must leave the current one in place, so it is put
    // back at the end. Ending the current one leaves none.
    World* other = currentWorld == this ? nullptr : currentWorld;
    MakeCurrent();
    DestroyAllObjects();
    // Subscribers may themselves be `PerWorld` state, as a `Ticker` is, so the last phase is
    // raised before that state is cleared.
    Run(Phase::Commit);
    _state.Clear();
    currentWorld = other;
    WorldState::current = other ? &other->_state : nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

void World::MakeCurrent() {
    currentWorld = this;
    WorldState::current = &_state;
}

void World::Tick(double realSeconds) {
    MakeCurrent();
    Time::BeginFrame(realSeconds, _paused);
    Run(Phase::Input);
    Run(Phase::Pointer);
    Run(Phase::Platform);
    // Read once, after the input phases: a pause set there already skips play in this frame, while
    // one set during play still lets the end-of-frame routines run.
    const bool playing = !_paused;
    if (playing) Play();
    Run(Phase::Layout);
    Run(Phase::Drawing);
    if (playing) {
        Run(Phase::AfterView);
        RunningRoutine::ResumeAll(RunningRoutine::Moment::EndOfFrame);
    }
    Scene::Current().RunDestruction();
    Run(Phase::Commit);
}

void World::Play() {
    Scene& scene = Scene::Current();
    Run(Phase::BeforeSteps);
    while (Time::NextStep()) {
        scene.RunStepHooks();
        Run(Phase::Simulation);
        RunningRoutine::ResumeAll(RunningRoutine::Moment::PhysicsStep);
    }
    Run(Phase::AfterSteps);
    scene.RunFrameHooks();
    RunningRoutine::ResumeAll(RunningRoutine::Moment::Frame);
    Run(Phase::Tweens);
    Run(Phase::Navigation);
    Run(Phase::Animation);
    scene.RunLateHooks();
    Run(Phase::BeforeView);
    Run(Phase::CameraRig);
    Run(Phase::Particles);
}

Event<>& World::On(Phase phase) {
    return Current()._phases[std::size_t(phase)];
}

void World::SetPaused(bool paused) {
    // The new value is stored before it is announced, so a hook that asks `IsPaused` gets the new
    // answer. Setting the same value again announces nothing.
    if (std::exchange(_paused, paused) != paused) Scene::Current().AnnouncePause(paused);
}

void World::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) Scene::Current().AnnounceFocus(focused);
}

void World::DestroyAllObjects() {
    Scene& scene = Scene::Current();
    // Hooks that run during destruction may make new roots, so this repeats until none is left.
    while (!scene.roots.empty()) {
        for (SceneObject* root : scene.roots) root->Destroy();
        scene.RunDestruction();
    }
}

int World::ObjectCount() {
    return Scene::Current().objectCount;
}

std::vector<Ref<SceneObject>> World::Roots() {
    const std::vector<SceneObject*>& roots = Scene::Current().roots;
    return {roots.begin(), roots.end()};
}

Ref<SceneObject> World::FindObject(std::string_view path) {
    // For "Arm/Hand", each root called "Arm" is searched for "Hand"; only when that fails are the
    // trees below the roots searched for the whole path.
    const std::size_t slash = path.find('/');
    for (SceneObject* root : Scene::Current().roots) {
        if (root->Name() != path.substr(0, slash)) continue;
        if (Ref<SceneObject> found = slash == path.npos ? root : root->Find(path.substr(slash + 1))) return found;
    }
    for (SceneObject* root : Scene::Current().roots) {
        if (Ref<SceneObject> found = root->Find(path)) return found;
    }
    return {};
}

}  // namespace engine
