#pragma once

#include "framework/prelude.h"

namespace framework {

/// The few things that the framework needs from the game above it, which hands them over at start-up.
struct GameLink {
    bool (*sfxEnabled)() = [] { return true; };
    bool (*vibrationEnabled)() = [] { return true; };
    int (*levelSeed)() = [] { return 0; };

    static GameLink& Current() {
        static PerWorld<GameLink> link;
        return *link;
    }

    /// The game raises this when a level is over, with whether it was won. Effects in use then return to their pools.
    static inline StaticEvent<bool> GameEnded;
};

}  // namespace framework
