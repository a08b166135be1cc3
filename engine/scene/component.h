#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;
struct ComponentType;
template <class T>
class Type;

/// Behaviour on a scene object. A subclass overrides the hooks that it needs and, if it has authored fields or
/// bindable actions, declares them in `static void Describe(Type<Subclass>& type)`.
///
/// When a tree is made or activated, all of it exists before any hook runs; then each component gets `OnCreate` (the
/// first time) and `OnEnable`, parents before children. A component that overrides no per-frame hook costs nothing
/// per frame.
class Component : public Entity {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *_object; }
    std::string Path() const override;

    /// The component's own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component alone, at the end of the frame. `Object().Destroy()` destroys the object.
    void Remove();

    /// Runs `routine` to its first wait. It stops when the object is deactivated or the component destroyed, but
    /// not when the component is merely disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, also if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. The whole tree that is being destroyed can still be reached.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// After the object's layer has changed, or the object or an ancestor has got another parent or sibling index.
    /// Only while active and enabled.
    virtual void OnLayerChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class ContactDispatcher;
    friend class RunningRoutine;
    friend class Scene;
    friend class SceneObject;
    friend class TemplateBuilder;
    friend class TreeCopy;

    enum Hook : std::uint8_t { StepHook, FrameHook, LateHook, HookCount };

    // Each default takes the component off that hook's list, which is why a subclass cannot call it.
    virtual void OnPhysicsStep() { _unusedHooks |= 1 << StepHook; }
    virtual void OnFrame() { _unusedHooks |= 1 << FrameHook; }
    virtual void OnLateFrame() { _unusedHooks |= 1 << LateHook; }

    /// Runs the hooks that bring it in line with its own and its object's switches.
    void Refresh();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::uint32_t _routineEpoch = 0;  ///< Routines started under an earlier value are over.
    std::uint8_t _unusedHooks = 0;
    std::uint8_t _listedHooks = 0;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _finished = false;
};

}  // namespace engine
