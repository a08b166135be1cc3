#pragma once

#include "framework/pool/object_pool.h"
#include "framework/services/singleton.h"

namespace framework {

/// A service with one pool for one template, whose objects are inactive while idle. `T` is a component or
/// `SceneObject`. Positions and rotations are in the world.
template <class T, class TCont>
class SimplePooledPrefabController : public Singleton<TCont> {
public:
    static void Describe(Type<SimplePooledPrefabController>& type) {
        type.Required("prefab", &SimplePooledPrefabController::prefab);
    }

    Ref<T> Spawn() { return Take({}); }
    Ref<T> Spawn(Ref<SceneObject> parent) { return Take({.parent = parent}); }
    Ref<T> Spawn(Vec3 position) { return Take({.position = position}); }
    Ref<T> Spawn(Quat rotation) { return Take({.rotation = rotation}); }
    Ref<T> Spawn(Vec3 position, Quat rotation) { return Take({position, rotation}); }
    Ref<T> Spawn(Vec3 position, Quat rotation, Ref<SceneObject> parent) { return Take({position, rotation, parent}); }

    void Release(Ref<T> instance) {
        _pool.Return(instance);
        OnRelease(*instance);
    }

protected:
    virtual Ref<T> Create() { return prefab.Instantiate(); }
    virtual void OnGet(T& instance) { ObjectOf(instance).SetActive(true); }
    virtual void OnRelease(T& instance) {
        ObjectOf(instance).SetActive(false);
        ObjectOf(instance).SetParent(this->Object());
    }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(Component& component) { return component.Object(); }

    Ref<T> Take(const SpawnPlacement& placement) {
        const Ref<T> instance = _pool.Take();
        OnGet(*instance);
        placement.Apply(ObjectOf(*instance));
        return instance;
    }

    Template<T> prefab;
    ObjectPool<T> _pool{[this] { return Create(); }};
};

}  // namespace framework
