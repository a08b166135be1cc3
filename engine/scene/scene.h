#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The current world's objects, and the lists by which their hooks are run. For the engine's own use.
class Scene {
public:
    static Scene& Current();

    /// A new inactive object. One that is part of a prototype stays out of the scene and belongs to its root's maker.
    SceneObject& NewObject(SceneObject* parent, bool isPrototype);

    /// Has a component that was just enabled started and put on the hook lists before the next hooks run.
    void Join(Component& component) { _joining.emplace_back(component); }
    void RunStepHooks() { RunHooks(Component::StepHook, &Component::OnPhysicsStep); }
    void RunFrameHooks() { RunHooks(Component::FrameHook, &Component::OnFrame); }
    void RunLateHooks() { RunHooks(Component::LateHook, &Component::OnLateFrame); }
    void AnnouncePause(bool paused) { Announce(&Component::OnPause, paused); }
    void AnnounceFocus(bool focused) { Announce(&Component::OnFocus, focused); }
    static void AnnounceParentChange(SceneObject& object);

    void Destroy(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyAt(SceneObject& object, double gameTime) { _timed.push_back({object, gameTime}); }
    void Remove(Component& component) { _doomedComponents.emplace_back(component); }
    /// Carries out the destruction that was asked for, and all that its hooks ask for in turn.
    void RunDestruction();

    std::vector<SceneObject*> roots;  ///< Owned.
    int objectCount = 0;

private:
    struct TimedDestruction {
        Ref<SceneObject> object;
        double gameTime;
    };

    void Admit();
    void RunHooks(Component::Hook hook, void (Component::*call)());
    void Announce(void (Component::*call)(bool), bool value);
    static void Finish(Component& component);
    static void ExpireTree(SceneObject& object);

    std::uint64_t _lastId = 0;
    std::vector<Ref<Component>> _joining;
    std::array<std::vector<Ref<Component>>, Component::HookCount> _hooked;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<TimedDestruction> _timed;
};

}  // namespace engine
