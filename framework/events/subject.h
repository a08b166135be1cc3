#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "framework/prelude.h"

namespace framework {

/// An observable value. A subscriber hears the present value at once, and then every change.
template <class T>
class Subject {
public:
    /// The flag is true only for the call that `Subscribe` itself makes.
    using SubscriptionCallback = Callback<bool, const T&>;

    Subject() = default;
    explicit Subject(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// Does nothing if an equal value is held. An empty reference, asset or optional equals nothing.
    void SetValue(T value) {
        if (Holds(value)) return;
        _value = value;
        _changed.Raise(false, value);
    }

    Subscription Subscribe(SubscriptionCallback callback) {
        const Subscription subscription = _changed.Subscribe(callback);
        callback(true, T{_value});
        return subscription;
    }
    /// `function` is a lambda or a member of `owner` that takes (init, value), the value alone, or nothing.
    template <class Owner, class Function>
    Subscription Subscribe(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function> && std::is_invocable_v<Function, Owner*, const T&>) {
            return Subscribe({owner, [owner, function](bool, const T& value) { (owner->*function)(value); }});
        } else if constexpr (std::is_invocable_v<Function, const T&>) {
            return Subscribe({owner, [function](bool, const T& value) { function(value); }});
        } else {
            return Subscribe({owner, std::move(function)});
        }
    }

    /// Ends all of `owner`'s subscriptions.
    void Unsubscribe(const Entity* owner) { _changed.Unsubscribe(owner); }
    void Unsubscribe(Subscription subscription) { _changed.Unsubscribe(subscription); }

private:
    bool Holds(const T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            return _value == value || (std::isnan(_value) && std::isnan(value));
        } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
            return _value && _value == value;
        } else {
            return _value == value;
        }
    }

    T _value{};
    Event<bool, const T&> _changed;
};

}  // namespace framework
