#pragma once

#include "game/prelude.h"

namespace engine {
struct ScreenContents;
}

namespace playtest {

class Driver;

/// What a careful player does on the merge screen. Each operation makes at most one move, and tells whether it did.
class Shopping {
public:
    explicit Shopping(Driver& driver) : _driver(driver) {}

    /// Opens a screen on which a reward waits.
    bool ClaimSomething(const engine::ScreenContents& screen);
    /// Presses one of the three upgrade buttons, if its price is fair beside that of a piece.
    bool BuyUpgrade(const engine::ScreenContents& screen);
    /// Opens a box, merges, buys or fits.
    bool WorkOnPieces(const engine::ScreenContents& screen);

private:
    bool OpenBox();
    bool Merge();
    bool BuyPiece(const engine::ScreenContents& screen);
    bool Fit();
    bool Tap(const engine::ScreenContents& screen, std::string_view name);

    Driver& _driver;
};

}  // namespace playtest
