/*
 * Runs the hooks of the world's components and carries out destruction. Components that became
 * live wait in _joining until Admit starts them and puts them on the hook lists, which happens
 * before each round of per-frame hooks. Destroy and Remove only fill lists; RunDestruction first
 * runs all final hooks, then sweeps the routines, then frees components and last objects. This
 * order lets hooks still reach everything that is about to go.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/core/fault.h"
#include "engine/core/per_world.h"
#include "engine/scene/running_routine.h"

namespace engine {

namespace {

PerWorld<Scene> scene;

/// In the order of the hierarchy, as a list that hooks cannot disturb.
void CollectComponents(const SceneObject& object, std::vector<Component*>& found) {
    for (int i = 0; i < object.ComponentCount(); ++i) found.push_back(&object.ComponentAt(i));
    for (int i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), found);
}

std::vector<Component*> ComponentsWithin(const SceneObject& object) {
    std::vector<Component*> found;
    CollectComponents(object, found);
    return found;
}

}  // namespace

Scene& Scene::Current() {
    return *scene;
}

SceneObject& Scene::NewObject(SceneObject* parent, bool isPrototype) {
    if (parent && parent->_isPrototype != isPrototype) throw std::logic_error("a template cannot be a parent");
    auto* object = new SceneObject;
    object->_parent = parent;
    object->_isPrototype = isPrototype;
    // A prototype's root is in no list, as Siblings() would give the scene's roots for it.
    if (parent || !isPrototype) object->Siblings().push_back(object);
    if (!isPrototype) {
        object->_id = ++_lastId;
        ++objectCount;
    }
    return *object;
}

void Scene::Admit() {
    // The size is read anew each time, because OnStart may enable components that join during this
    // loop.
    for (std::size_t i = 0; i < _joining.size(); ++i) {
        Component* component = _joining[i].Get();
        // A component switched off since it joined is skipped; Refresh has it join again when it
        // is next live.
        if (!component || !component->_live) continue;
        if (!std::exchange(component->_started, true)) Guard(component->GetHandle(), [&] { component->OnStart(); });
        for (int hook = 0; hook < Component::HookCount; ++hook) {
            // Skips a hook that is known to be unused or already listed: with unused 001 and
            // listed 010, only hook 2 is added.
            if ((component->_unusedHooks | component->_listedHooks) >> hook & 1) continue;
            component->_listedHooks |= 1 << hook;
            _hooked[hook].emplace_back(component);
        }
    }
    _joining.clear();
}

void Scene::RunHooks(Component::Hook hook, void (Component::*call)()) {
    Admit();
    // Components enabled by these hooks go to _joining and not to this list, so it does not grow
    // while it is being walked.
    std::erase_if(_hooked[hook], [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        if (component->_live) Guard(entry.GetHandle(), [&] { (component->*call)(); });
        // The default hook sets its unused bit when called, so a component without an override
        // leaves the list after one call. A disabled one leaves too, and its cleared listed bit
        // lets Admit put it back.
        if (component->_live && !(component->_unusedHooks >> hook & 1)) return false;
        component->_listedHooks &= ~(1 << hook);
        return true;
    });
}

void Scene::Announce(void (Component::*call)(bool), bool value) {
    std::vector<Component*> components;
    for (const SceneObject* root : roots) CollectComponents(*root, components);
    for (Component* component : components) {
        // Checked at the moment of the call, since an earlier component's hook may have disabled
        // this one.
        if (component->_live) Guard(component->GetHandle(), [&] { (component->*call)(value); });
    }
}

void Scene::AnnounceParentChange(SceneObject& object) {
    for (Component* component : ComponentsWithin(object)) {
        if (component->_live) Guard(component->GetHandle(), [&] { component->OnParentChanged(); });
    }
}

void Scene::RunDestruction() {
    std::erase_if(_timed, [](const TimedDestruction& entry) {
        if (entry.object && Time::Now() >= entry.gameTime) entry.object->Destroy();
        // Destroy only queues the object, so the entry stays until a later pass finds the object
        // gone. Asking again in between has no effect.
        return !entry.object;
    });

    // Every hook runs before anything is freed. Hooks may lengthen both lists, or rescue a child by re-parenting it.
    for (std::size_t objects = 0, components = 0;
         objects < _doomedObjects.size() || components < _doomedComponents.size();) {
        if (components < _doomedComponents.size()) {
            Finish(*_doomedComponents[components++]);
            continue;
        }
        SceneObject& object = *_doomedObjects[objects++];
        object.SetActive(false);
        for (Component* component : ComponentsWithin(object)) {
            if (component->Object().IsWithin(object)) Finish(*component);
        }
    }
    // Finish has ended the routines of the doomed components, so their coroutine frames are
    // destroyed while those components still exist.
    RunningRoutine::Sweep();

    // Components go before objects, because releasing one needs the object that holds it.
    for (const Ref<Component>& entry : std::exchange(_doomedComponents, {})) {
        Component* component = entry.Get();
        if (!component) continue;
        component->Expire();
        component->Object().Release(*component).reset();
    }
    for (const Ref<SceneObject>& entry : std::exchange(_doomedObjects, {})) {
        SceneObject* object = entry.Get();
        // A doomed object inside another doomed one has already been deleted with it.
        if (!object) continue;
        // Taken out of its parent's list or the roots first, so that no list keeps a pointer to
        // freed memory and no parent deletes it twice.
        std::erase(object->Siblings(), object);
        ExpireTree(*object);
        delete object;
    }
}

void Scene::Finish(Component& component) {
    // Set before Refresh, which then sees the component as absent: it can run OnDisable but no
    // longer OnCreate or OnEnable. It also makes a second request for the same component harmless.
    if (std::exchange(component._finished, true)) return;
    component.Refresh();
    if (component._created) Guard(component.GetHandle(), [&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

// Expires the whole tree before the first destructor in it runs.
void Scene::ExpireTree(SceneObject& object) {
    --scene->objectCount;
    object.Expire();
    for (const auto& component : object._components) component->Expire();
    for (SceneObject* child : object._children) ExpireTree(*child);
}

}  // namespace engine
