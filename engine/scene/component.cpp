/*
 * Decides when a component's create, enable and disable hooks run. Changes to its switches end in
 * Refresh, which compares the wanted state with _live and runs a hook only on a difference.
 * Removal is merely queued with the scene.
 */
#include "engine/scene/component.h"

#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene.h"

namespace engine {

std::string Component::Path() const {
    return (_object ? _object->Path() : "") + ":" + TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) Refresh();
}

void Component::Remove() {
    if (!_object->_isPrototype) Scene::Current().Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _finished) return {};
    return RunningRoutine::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Each routine remembers the epoch it was started under, so raising it ends them all without
    // touching a list.
    ++_routineEpoch;
}

void Component::Refresh() {
    const auto isPresent = [this] { return _object->IsActive() && !_finished; };
    if (isPresent() && !std::exchange(_created, true)) Guard(GetHandle(), [this] { OnCreate(); });

    // Asked again, because OnCreate may just have deactivated the object.
    const bool live = isPresent() && _enabled;
    // The new state is stored before the hooks run, so a hook that flips a switch re-enters
    // Refresh with a correct _live.
    if (std::exchange(_live, live) == live) return;
    if (live) {
        Scene::Current().Join(*this);
        Guard(GetHandle(), [this] { OnEnable(); });
    } else {
        Guard(GetHandle(), [this] { OnDisable(); });
    }
}

}  // namespace engine
