#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// Holds one world's `PerWorld` values, and destroys them in the reverse order of their making.
class WorldState {
public:
    WorldState() = default;
    WorldState(const WorldState&) = delete;
    ~WorldState();

    /// The state that static call sites reach; null while there is no world.
    static inline WorldState* current = nullptr;

    void* Find(std::size_t key) const { return key < _values.size() ? _values[key] : nullptr; }
    /// Makes the current world's value for `key`, first giving `key` a number if it has none.
    static void* Make(std::size_t& key, void* (*create)(), void (*destroy)(void*));
    void Clear();

private:
    struct Made {
        std::size_t key;
        void (*destroy)(void*);
    };

    std::vector<void*> _values;
    std::vector<Made> _made;
};

/// What would be a static variable, kept in the current world: `PerWorld<State> state;` and then `state->count`.
/// The value is made on first use and destroyed with the world, after its objects.
template <class T>
class PerWorld {
public:
    constexpr PerWorld() = default;
    PerWorld(const PerWorld&) = delete;

    T* operator->() const {
        if (T* value = IfMade()) return value;
        return static_cast<T*>(WorldState::Make(
            _key, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
    }
    T& operator*() const { return *operator->(); }
    /// Null if nothing has used the value yet.
    T* IfMade() const { return WorldState::current ? static_cast<T*>(WorldState::current->Find(_key)) : nullptr; }

private:
    mutable std::size_t _key = 0;
};

namespace detail {
template <class Interface>
inline PerWorld<std::unique_ptr<Interface>> service;

[[noreturn]] void ThrowMissingService(const std::type_info& type);
}  // namespace detail

/// Makes `implementation` the current world's `Interface`, in place of any earlier one.
template <class Interface, class Implementation>
Implementation& Provide(std::unique_ptr<Implementation> implementation) {
    Implementation& provided = *implementation;
    *detail::service<Interface> = std::move(implementation);
    return provided;
}

/// Null when none was provided.
template <class Interface>
Interface* FindService() {
    auto* provided = detail::service<Interface>.IfMade();
    return provided ? provided->get() : nullptr;
}

/// Throws when none was provided.
template <class Interface>
Interface& Service() {
    Interface* provided = FindService<Interface>();
    if (!provided) detail::ThrowMissingService(typeid(Interface));
    return *provided;
}

}  // namespace engine
