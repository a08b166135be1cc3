#pragma once

#include "game/prelude.h"

namespace game {

/// Asks whoever holds unsaved state to write it, because the game is being paused or closed.
class SaveEvent {
public:
    static void StartListening(Action callback) { _e.Subscribe(std::move(callback)); }
    static void StopListening(const Entity* owner) { _e.Unsubscribe(owner); }
    static void Raise() { _e.Raise(); }

private:
    static inline StaticEvent<> _e;
};

}  // namespace game
