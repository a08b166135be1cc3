/*
 * Plays levels by looking at the screen, answering popups, shopping between runs and steering
 * during them, with all input going through the driver. `PlayLevel` repeats `ActCarefully`, which
 * makes about one move per call, until the scorecard counts another level. Deadlines are measured
 * on the driver's simulated clock, which moves only when frames are run, so a loop here must keep
 * running frames to come to its end.
 */
#include "tools/playtest/bot/bot.h"

#include <fmt/core.h>

#include "engine/ui/screen_contents.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_input_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tools/driver/driver.h"
#include "tools/playtest/bot/card_choice.h"
#include "tools/playtest/bot/lane_choice.h"
#include "tools/playtest/scorecard.h"

namespace playtest {

using namespace game;

namespace {

// In seconds.
constexpr double StallTime = 600;
constexpr double RandomTime = 120;  // Then careful play takes the level over, which shows that no screen is a dead end.
constexpr double PopupsTime = 20;
constexpr double ReactionTime = 0.4;
constexpr double ReadingTime = 1;
constexpr double SwipeTime = 0.1;

constexpr float LongestSwipe = 1.5f;       // World units, so that the lane is crossed no faster than a thumb would.
constexpr float SteeringTolerance = 0.1f;  // World units.
constexpr Vec2 ThumbRest{0.5f, 0.8f};      // Above the tab bar.

/// The free ways out of a popup, the most rewarding first.
constexpr std::string_view Answers[] = {"Claim", "Continue", "NoThanks", "Cancel", "Close"};

// The order of `Answers` decides, not the place on the screen: with "Close" and "Claim" both in
// reach, "Claim" is taken. A card is chosen only when none of the names is there.
std::optional<Vec2> BestAnswer(const ScreenContents& screen) {
    for (const std::string_view name : Answers) {
        if (const auto* answer = screen.FindPressable(name)) return answer->point;
    }
    return BestCard(screen);
}

std::string NamesOf(const ScreenContents& screen) {
    std::string names;
    for (const auto& pressable : screen.pressables) names += " " + pressable.name;
    return names;
}

}  // namespace

Bot::Bot(Driver& driver, const Scorecard& scorecard, std::uint64_t seed)
    : _driver(driver), _scorecard(scorecard), _shopping(driver), _errands(driver), _randomPlay(driver, seed) {}

void Bot::Play(int levels, Policy policy) {
    for (int level = 0; level < levels; ++level) PlayLevel(policy);
}

void Bot::AnswerPopups() {
    // The wait is the loop's step, so it follows each round that does not return. A round returns
    // only when no popup was answered and "Start" is in reach; after `PopupsTime` the loop ends
    // without an error.
    for (const double giveUp = _driver.Seconds() + PopupsTime; _driver.Seconds() < giveUp; _driver.Wait(ReactionTime)) {
        const ScreenContents screen = ScreenContents::Read();
        if (!AnswerPopup(screen) && screen.FindPressable("Start")) return;
    }
}

void Bot::PlayLevel(Policy policy) {
    // `levels` is fixed at the count on entry, so one more finished level ends the loops below.
    const auto isOver = [this, levels = _scorecard.Levels()] { return _scorecard.Levels() > levels; };
    if (policy == Policy::random) {
        const double handOver = _driver.Seconds() + RandomTime;
        while (!isOver() && _driver.Seconds() < handOver) _randomPlay.Act();
    }
    // Counted from here, so the time spent on random play does not use up the careful player's.
    const double stall = _driver.Seconds() + StallTime;
    _shoppingEnds = _driver.Seconds() + ShoppingTime;
    while (!isOver()) {
        if (_driver.Seconds() > stall) {
            throw std::runtime_error(fmt::format("stalled after {} completed levels; within reach:{}",
                                                 PlayerData::CompletedLevelCount(), NamesOf(ScreenContents::Read())));
        }
        ActCarefully(policy != Policy::thrifty);
    }
}

void Bot::ActCarefully(bool merges) {
    const Ref<PlayerBehaviour> runner = CurrentRunner();
    const bool isRunning = runner && runner->Movement().IsEnabled();
    // Between two looks for a popup the runner is steered again and again, each time towards a
    // newly chosen place.
    if (isRunning && _driver.Seconds() < _nextLook) return SteerTo(BestPlace(*runner) - runner->Object().Position().x);

    _nextLook = _driver.Seconds() + ReactionTime;
    const ScreenContents screen = ScreenContents::Read();
    const bool answered = AnswerPopup(screen);
    // No frame has run yet, but `_nextLook` now lies ahead, so the next call steers at once.
    if (isRunning && !answered) return;
    if (!answered && runner && !game::UiController::IsLoadingScreenActive()) {
        if (!PlayerData::FirstLevelPlayed()) {
            // Half of 1.5 is 0.75, well over the tolerance, so `SteerTo` makes a real drag instead
            // of waiting.
            SteerTo(LongestSwipe / 2);  // The first level starts with a swipe.
        } else {
            PrepareRun(screen, merges);
        }
    }
    _driver.Wait(ReactionTime);
}

void Bot::PrepareRun(const ScreenContents& screen, bool merges) {
    // If "Start" cannot be tapped yet, shopping goes on below.
    if (_driver.Seconds() > _shoppingEnds && _driver.Tap("Start")) return;
    // The first of these that does something ends the call, since `screen` may no longer match
    // what is shown; the next call reads it anew.
    if (_shopping.ClaimSomething(screen) || _errands.Run(screen, _shoppingEnds) || _shopping.BuyUpgrade(screen)) return;
    const bool isBeingTaught = !MergeTutorial::MergeTutorialCompleted();  // Until then, nothing else is for sale.
    // A thrifty player still works on pieces during the tutorial. After it, such a player goes
    // straight to "Start", as others do once no piece needs work.
    if (!(merges || isBeingTaught) || !_shopping.WorkOnPieces(screen)) _driver.Tap("Start");
}

bool Bot::AnswerPopup(const ScreenContents& screen) {
    if (!BestAnswer(screen)) return false;
    _driver.Wait(ReadingTime);
    // The wait has run frames, so the popup may have moved or gone; the answer is looked up again,
    // not tapped at its old place.
    if (const auto point = BestAnswer(ScreenContents::Read())) _driver.Tap(*point);
    return true;
}

void Bot::SteerTo(float gap) {
    // Waiting lets the clock move on; with a plain return, the caller would loop without a frame
    // being run.
    if (std::abs(gap) < SteeringTolerance) return _driver.Wait(SwipeTime);
    const float unitsPerScreen =
        RunnerInputBehaviour::Instance()->sensitivity * RunnerConfig::DefaultSidewaysSpeed * Time::Step;
    // If a full screen were 10 units, a gap of 3 would be cut to 1.5 and give a share of 0.15, a
    // drag from 0.5 to 0.65.
    const float share = std::clamp(gap, -LongestSwipe, LongestSwipe) / unitsPerScreen;
    _driver.Drag(Driver::At(ThumbRest.x, ThumbRest.y), Driver::At(ThumbRest.x + share, ThumbRest.y), SwipeTime);
}

}  // namespace playtest
