#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace engine {

/// A function to call later, tied to the entity whose state it uses: `{this, [this] { ... }}` or
/// `{this, &Gate::OnHit}`. Calling it does nothing when it is empty or its owner is gone. The function may leave
/// out all the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(EntityOf(owner)->GetHandle()) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            Store(std::move(function));
        } else if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
            _function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            _function = [owner, function](Args...) { (owner->*function)(); };
        }
    }

    /// A plain function, or a lambda that captures nothing, needs no owner.
    template <class Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>)
        Callback(Function function) {
        Store(function);
    }

    /// True while calling it would do something.
    explicit operator bool() const { return _function && (_owner == Handle{} || _owner.Find()); }
    Handle Owner() const { return _owner; }

    /// Safe also when the function replaces or destroys this callback.
    void operator()(Args... args) const {
        if (*this) std::function<void(Args...)>{_function}(std::forward<Args>(args)...);
    }

    /// As calling it, but an exception becomes a fault. For the places where the engine calls the game.
    void CallGuarded(Args... args) const {
        Guard(_owner, [&] { (*this)(std::forward<Args>(args)...); });
    }

private:
    template <class Function>
    void Store(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::function<void(Args...)> _function;
    Handle _owner;
};

using Action = Callback<>;

}  // namespace engine
