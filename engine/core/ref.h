#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/entity.h"

namespace engine {

/// The entity behind `target`, which may be an interface that the entity implements.
template <class T>
const Entity* EntityOf(const T* target) {
    if constexpr (std::is_base_of_v<Entity, T>) {
        return target;
    } else {
        return dynamic_cast<const Entity*>(target);
    }
}

/// The part of `Ref` that does not depend on the type.
class RefBase {
public:
    explicit operator bool() const { return _handle.Find() != nullptr; }
    Handle GetHandle() const { return _handle; }
    /// Points at the same part of `copy`, an entity of the same type as the present target.
    void Repoint(Entity& copy);

protected:
    [[noreturn]] void ThrowDead() const;

    void* _target = nullptr;
    Handle _handle;
};

/// A reference that tests false once its entity is destroyed, and throws when followed after that.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const Entity* entity = target ? EntityOf(target) : nullptr) {
            _target = const_cast<std::remove_const_t<T>*>(target);
            _handle = entity->GetHandle();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    /// Null when empty or gone.
    T* Get() const { return _handle.Find() ? static_cast<T*>(_target) : nullptr; }
    T* operator->() const {
        if (!_handle.Find()) ThrowDead();
        return static_cast<T*>(_target);
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// References to different entities differ even after both are gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.GetHandle();
    }
    bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace engine
