#pragma once

#include <map>

#include "framework/pool/object_pool.h"
#include "framework/services/singleton.h"

namespace framework {

/// What a component implements to live in a `PooledPrefabController`.
template <class TKey>
class IPooledObject {
public:
    virtual ~IPooledObject() = default;

    /// Once, right after it was made.
    virtual void Initialize() = 0;
    /// Each time it is taken from its pool.
    virtual void Activate() = 0;
    /// Each time it is handed back.
    virtual void Deactivate() = 0;

    TKey Key{};  ///< The pool that it belongs to.
};

/// A service with one pool for each authored template. Positions and rotations are in the world.
template <class TKey, class TPooledObject, class TController>
class PooledPrefabController : public Singleton<TController> {
public:
    using Pooled = Ref<TPooledObject>;

    static void Describe(Type<PooledPrefabController>& type) {
        type.Required("prefabs", &PooledPrefabController::prefabs);
    }

    /// Throws `std::out_of_range` for a key without a template.
    Pooled Spawn(TKey id) { return Take(id, {}); }
    Pooled Spawn(TKey id, Ref<SceneObject> parent) { return Take(id, {.parent = parent}); }
    Pooled Spawn(TKey id, Vec3 position) { return Take(id, {.position = position}); }
    Pooled Spawn(TKey id, Quat rotation) { return Take(id, {.rotation = rotation}); }
    Pooled Spawn(TKey id, Vec3 position, Quat rotation) { return Take(id, {position, rotation}); }
    Pooled Spawn(TKey id, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
        return Take(id, {position, rotation, parent});
    }

    virtual void Release(Pooled instance) {
        _pools.at(instance->Key).Return(instance);
        OnRelease(*instance);
    }

protected:
    virtual typename ObjectPool<TPooledObject>::Factory CreateFactory(TKey id) {
        const auto entry = prefabs.find(id);
        if (entry == prefabs.end()) throw std::out_of_range(this->Path() + " has no template for that key");
        return [id, prefab = entry->second] {
            const Pooled instance = prefab.Instantiate();
            instance->Key = id;
            instance->Initialize();
            return instance;
        };
    }
    virtual void OnGet(TPooledObject& instance) { instance.Activate(); }
    /// The object stays active, under the controller.
    virtual void OnRelease(TPooledObject& instance) {
        instance.Deactivate();
        instance.Object().SetParent(this->Object());
    }
    void DestroyIdle() {
        for (auto& [id, pool] : _pools) pool.DestroyIdle();
    }

private:
    Pooled Take(TKey id, const SpawnPlacement& placement) {
        if (!_pools.contains(id)) _pools.emplace(id, CreateFactory(id));
        const Pooled instance = _pools.at(id).Take();
        OnGet(*instance);
        placement.Apply(instance->Object());
        return instance;
    }

    std::map<TKey, Template<TPooledObject>> prefabs;
    std::map<TKey, ObjectPool<TPooledObject>> _pools;
};

}  // namespace framework
