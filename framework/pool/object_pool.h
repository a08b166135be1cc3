#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/prelude.h"

namespace framework {

/// The idle objects of one kind, reused last in, first out.
template <class T>
class ObjectPool {
public:
    static constexpr std::size_t InitialCapacity = 10;
    static constexpr std::size_t MaxIdle = 10000;
    using Factory = std::function<Ref<T>()>;

    explicit ObjectPool(Factory factory) : _factory(std::move(factory)) { _idle.reserve(InitialCapacity); }

    /// An idle object that still exists, or else a new one.
    Ref<T> Take() {
        while (!_idle.empty()) {
            const Ref<T> instance = _idle.back();
            _idle.pop_back();
            if (instance) return instance;
        }
        return _factory();
    }

    /// A full pool forgets the object. Throws for one that is already idle.
    void Return(Ref<T> instance) {
        if (std::find(_idle.begin(), _idle.end(), instance) != _idle.end()) {
            throw std::logic_error(instance->Path() + " was handed back to its pool twice");
        }
        if (_idle.size() < MaxIdle) _idle.push_back(instance);
    }

    void DestroyIdle() {
        for (const Ref<T>& instance : _idle) {
            if (instance) instance->Object().Destroy();
        }
        _idle.clear();
    }

private:
    Factory _factory;
    std::vector<Ref<T>> _idle;
};

/// Where a spawned object goes. What is not given stays as it is.
struct SpawnPlacement {
    std::optional<Vec3> position = {};
    std::optional<Quat> rotation = {};
    std::optional<Ref<SceneObject>> parent = {};

    void Apply(SceneObject& object) const {
        if (parent) object.SetParent(*parent);
        if (position) object.SetPosition(*position);
        if (rotation) object.SetRotation(*rotation);
    }
};

}  // namespace framework
