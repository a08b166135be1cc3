#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// Calls `bool T::Tick()` in one phase of each frame, on just the components that have something to do. One stays on
/// the list until its `Tick` returns false or it is destroyed. `T` befriends this and has a `bool _ticking`.
template <class T, Phase When>
class Ticker : public Entity {
public:
    Ticker() { World::On(When).Subscribe(this, &Ticker::Run); }

    /// Adding one that is on the list is harmless.
    static void Add(T& component) {
        if (!std::exchange(component._ticking, true)) _instance->_list.emplace_back(component);
    }

private:
    void Run() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _list.size(); ++i) {
            const Ref<T> component = _list[i];
            if (!component) continue;
            bool goesOn = false;
            Guard(component.GetHandle(), [&] { goesOn = component->Tick(); });
            component->_ticking = goesOn;
            if (goesOn) _list[kept++] = component;
        }
        _list.resize(kept);
    }

    static inline PerWorld<Ticker> _instance;
    std::vector<Ref<T>> _list;
};

}  // namespace engine
