#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The places in a frame where the engine's systems run, in order. The comments say what the world does in between.
enum class Phase {
    Input,     ///< Also while paused.
    Pointer,   ///< Also while paused.
    Platform,  ///< Also while paused.
    BeforeSteps,
    // For each physics step that is due: step hooks,
    Simulation,
    // and routines that wait for a step.
    AfterSteps,
    // Frame hooks; routines.
    Tweens,
    Navigation,
    Animation,
    // Late hooks.
    BeforeView,  ///< From here to `AfterView`, what moves in physics steps stands at its interpolated place.
    CameraRig,
    Particles,
    Layout,   ///< Also while paused.
    Drawing,  ///< Also while paused.
    AfterView,
    // End-of-frame routines; destruction.
    Commit,  ///< Also while paused, and once more when the world ends.
    Count
};

struct WorldOptions {
    std::uint64_t seed = 1;
    /// Empty means the content folder that the program was built with.
    std::string contentFolder = {};
};

/// One running game: it owns all objects, clocks, random numbers, services and `PerWorld` state. A new world
/// becomes the current one, which static call sites reach.
class World {
public:
    explicit World(const WorldOptions& options = {});
    World(const World&) = delete;
    ~World();

    static World& Current();
    /// For running several worlds side by side.
    void MakeCurrent();

    /// Runs one frame that stands for `realSeconds`.
    void Tick(double realSeconds);
    /// Raised in each frame when its turn comes.
    static Event<>& On(Phase phase);

    /// While paused, game time, hooks, routines and tweens stand still. A change reaches every `OnPause`.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// A change reaches every `OnFocus`.
    void SetFocused(bool focused);

    /// Empties the scene at once, with all its hooks. Not for use during a frame.
    void DestroyAllObjects();

    std::uint64_t Seed() const { return _seed; }
    /// Objects in the scene; templates do not count.
    static int ObjectCount();
    static std::vector<Ref<SceneObject>> Roots();
    /// The nearest object called "Name" below or among the roots, inactive ones too; "Name/Inner" goes on from there.
    static Ref<SceneObject> FindObject(std::string_view path);

    /// The first `T` in the scene. Walks the scene, so keep the result.
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (!root->IsActive() && inactive == Inactive::Skip) continue;
            if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
        }
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots()) {
            if (!root->IsActive() && inactive == Inactive::Skip) continue;
            for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
        }
        return all;
    }

private:
    void Run(Phase phase) { _phases[std::size_t(phase)].Raise(); }
    void Play();

    std::array<Event<>, std::size_t(Phase::Count)> _phases;
    WorldState _state;
    std::uint64_t _seed;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace engine
