#pragma once

#include <cstdint>

#include "engine/core/enum.h"
#include "tools/playtest/bot/errands.h"
#include "tools/playtest/bot/random_play.h"
#include "tools/playtest/bot/shopping.h"

namespace playtest {

class Driver;
class Scorecard;

/// `careful` plays like a sensible person who pays for nothing and asks for no ad. `thrifty` does the same but never
/// touches a merge piece after the tutorial, and `random` presses and drags anywhere.
ENGINE_ENUM(Policy, careful, thrifty, random);

/// Plays the game by pointer input. It may look at anything, but changes nothing by any other way.
class Bot {
public:
    /// Seconds after which careful play between two runs gives up what it has left to buy, and starts the run.
    static constexpr double ShoppingTime = 180;

    Bot(Driver& driver, const Scorecard& scorecard, std::uint64_t seed);

    /// Plays until that many more levels have ended and the next one stands ready. Throws when careful play stalls.
    void Play(int levels, Policy policy = Policy::careful);
    /// Takes the free way out of one popup after another, until the start button can be reached or it gives up.
    void AnswerPopups();

private:
    void PlayLevel(Policy policy);
    void ActCarefully(bool merges);
    void PrepareRun(const engine::ScreenContents& screen, bool merges);
    /// False when no popup asks for an answer.
    bool AnswerPopup(const engine::ScreenContents& screen);
    void SteerTo(float gap);

    Driver& _driver;
    const Scorecard& _scorecard;
    Shopping _shopping;
    Errands _errands;
    RandomPlay _randomPlay;
    double _shoppingEnds = 0;
    double _nextLook = 0;  ///< During a run, when the screen is next searched for a popup.
};

}  // namespace playtest
