/*
 * Keeps an event's handlers in a shared list and calls them in order, with each argument pack
 * passed as an untyped pointer. Ending a subscription only marks it; `Sweep` erases it once no
 * raise is running, so handlers may change the list while it is being walked.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

namespace engine {

struct EventBase::Handlers {
    struct Handler {
        std::function<void(void*)> call;
        Handle owner;
        Subscription id;
        bool once;
        bool ended = false;

        bool IsLive() const { return !ended && (owner == Handle{} || owner.Find()); }
    };

    template <class Predicate>
    void End(Predicate matches) {
        for (const auto& handler : list) handler->ended |= matches(*handler);
        Sweep();
    }

    /// Handlers stay in place while any raise is going through them.
    void Sweep() {
        // Erasing during a raise would shift the indices that `Dispatch` is counting through.
        if (raising == 0) std::erase_if(list, [](const auto& handler) { return !handler->IsLive(); });
    }

    std::vector<std::unique_ptr<Handler>> list;
    unsigned lastId = 0;
    int raising = 0;
};

Subscription EventBase::Add(Handle owner, bool once, std::function<void(void*)> call) {
    if (!_handlers) _handlers = std::make_shared<Handlers>();
    // An event that is seldom raised would otherwise pile up the handlers of dead owners.
    if (_handlers->list.size() == _handlers->list.capacity()) _handlers->Sweep();
    // Ids start at 1, so `Subscription::None` matches no handler.
    const Subscription id{++_handlers->lastId};
    // Each handler has its own allocation, so the one being called stays put when a new
    // subscription makes the list grow.
    _handlers->list.emplace_back(new Handlers::Handler{std::move(call), owner, id, once});
    return id;
}

void EventBase::Unsubscribe(const Entity* owner) {
    if (_handlers) _handlers->End([&](const auto& handler) { return handler.owner == owner->GetHandle(); });
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (_handlers) _handlers->End([&](const auto& handler) { return handler.id == subscription; });
}

void EventBase::Clear() {
    if (_handlers) _handlers->End([](const auto&) { return true; });
}

void EventBase::Dispatch(void* arguments) const {
    if (!_handlers) return;
    const std::shared_ptr<Handlers> handlers = _handlers;  // A handler may destroy the event itself.
    ++handlers->raising;
    // The count is taken once, which leaves handlers added during this raise for the next.
    for (std::size_t i = 0, count = handlers->list.size(); i < count; ++i) {
        Handlers::Handler& handler = *handlers->list[i];
        if (!handler.IsLive()) continue;
        // Marked before the call, so that a handler which raises the same event again does not run
        // twice.
        handler.ended = handler.once;
        Guard(handler.owner, [&] { handler.call(arguments); });
    }
    // `Guard` catches what a handler throws, so this line is still reached and sweeping can
    // resume.
    --handlers->raising;
    handlers->Sweep();
}

}  // namespace engine
