/*
 * Makes one random gesture a call, then pauses. All choices come from one seeded generator, so the
 * number and order of draws shape everything that follows.
 */
#include "tools/playtest/bot/random_play.h"

#include "engine/ui/screen_contents.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "tools/driver/driver.h"

namespace playtest {

using namespace game;

namespace {

constexpr float LongestDrag = 0.5f;  // Seconds.
// The draw is cubed before it is scaled by this: 0.5 gives a pause of 0.125 seconds.
constexpr float LongestPause = 1;

enum class Gesture { Tap, Drag, PressButton, DragPiece, Count };

}  // namespace

void RandomPlay::Act() {
    // Both points are drawn even for gestures that ignore them.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    switch (Gesture(_dice.Range(0, int(Gesture::Count)))) {
        case Gesture::Tap: _driver.Tap(from); break;
        case Gesture::Drag: _driver.Drag(from, to, _dice.Range(0.f, LongestDrag)); break;
        case Gesture::PressButton: PressAnyButton(); break;
        default: DragAnyPiece();
    }
    // Mostly short, so that gestures land in the middle of animations.
    _driver.Wait(std::pow(_dice.Value(), 3.f) * LongestPause);
}

Vec2 RandomPlay::AnyPoint() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and x and y could otherwise swap.
    const float x = _dice.Value();
    return Driver::At(x, _dice.Value());
}

void RandomPlay::PressAnyButton() {
    const auto buttons = ScreenContents::Read().pressables;
    if (!buttons.empty()) _driver.Tap(buttons[_dice.Range(0, int(buttons.size()))].point);
}

void RandomPlay::DragAnyPiece() {
    const Ref<MergeAreaController> grid = MergeAreaController::Instance();
    if (!grid || !grid->IsInitialized()) return;
    const auto anySlot = [&] { return Driver::At(grid->Slots()[_dice.Range(0, int(grid->Slots().size()))]->Object()); };
    const Vec2 from = anySlot();
    // Half of the drags aim at a slot, possibly the same or an empty one.
    const Vec2 to = _dice.Value() < 0.5f ? anySlot() : AnyPoint();
    _driver.Drag(from, to, _dice.Range(0.f, LongestDrag));
}

}  // namespace playtest
