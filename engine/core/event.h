#pragma once

#include <memory>
#include <tuple>

#include "engine/core/callback.h"
#include "engine/core/per_world.h"

namespace engine {

/// Names one subscription, for an owner that has several on one event.
enum class Subscription : unsigned { None };

/// The part of `Event` that does not depend on the arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Ends all of `owner`'s subscriptions.
    void Unsubscribe(const Entity* owner);
    void Unsubscribe(Subscription subscription);
    void Clear();

protected:
    Subscription Add(Handle owner, bool once, std::function<void(void*)> call);
    void Dispatch(void* arguments) const;

private:
    struct Handlers;
    std::shared_ptr<Handlers> _handlers;
};

/// Calls its handlers in the order they subscribed. A subscription ends with its owner. Handlers may subscribe (heard
/// from the next raise on), unsubscribe and destroy, and one that throws does not keep the others from running.
template <class... Args>
class Event : public EventBase {
public:
    Subscription Subscribe(Callback<Args...> handler) { return Add(std::move(handler), false); }
    template <class Owner, class Function>
    Subscription Subscribe(Owner* owner, Function function) {
        return Subscribe({owner, std::move(function)});
    }

    /// Subscribes for the next raise only.
    Subscription Once(Callback<Args...> handler) { return Add(std::move(handler), true); }
    template <class Owner, class Function>
    Subscription Once(Owner* owner, Function function) {
        return Once({owner, std::move(function)});
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Dispatch(&arguments);
    }

private:
    Subscription Add(Callback<Args...> handler, bool once) {
        if (!handler) return Subscription::None;
        const Handle owner = handler.Owner();
        return EventBase::Add(owner, once, [handler = std::move(handler)](void* arguments) {
            std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }
};

/// An event of a class and not of an instance: `static inline StaticEvent<int> MoneyChanged;`. Each world has its own.
template <class... Args>
class StaticEvent {
public:
    Subscription Subscribe(Callback<Args...> handler) const { return _event->Subscribe(std::move(handler)); }
    template <class Owner, class Function>
    Subscription Subscribe(Owner* owner, Function function) const {
        return _event->Subscribe(owner, std::move(function));
    }
    Subscription Once(Callback<Args...> handler) const { return _event->Once(std::move(handler)); }
    template <class Owner, class Function>
    Subscription Once(Owner* owner, Function function) const {
        return _event->Once(owner, std::move(function));
    }
    void Unsubscribe(const Entity* owner) const { _event->Unsubscribe(owner); }
    void Unsubscribe(Subscription subscription) const { _event->Unsubscribe(subscription); }
    void Raise(Args... args) const { _event->Raise(std::forward<Args>(args)...); }

private:
    PerWorld<Event<Args...>> _event;
};

}  // namespace engine
