#pragma once

#include "engine/core/random.h"

namespace playtest {

class Driver;

/// Presses and drags anywhere, at any moment. Its dice are its own, so it leaves the game's random numbers alone.
class RandomPlay {
public:
    RandomPlay(Driver& driver, std::uint64_t seed) : _driver(driver), _dice(seed) {}

    /// One gesture, and the pause after it.
    void Act();

private:
    engine::Vec2 AnyPoint();
    void PressAnyButton();
    void DragAnyPiece();

    Driver& _driver;
    engine::RandomGenerator _dice;
};

}  // namespace playtest
