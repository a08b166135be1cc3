/*
 * Reads the pointer and three keys as frames pass, and from them moves, shows and swaps a set of
 * pictures in place of the system's cursor. `_drawn` decides whether the object follows the
 * pointer and answers presses, and `currentCursor` is the index of the picture that Space shows or
 * hides. Enabling starts with the system's cursor visible and the pictures hidden.
 */
#include "game/shell/device/fake_cursor.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/window/display.h"

namespace game {

namespace {

constexpr float ClickScale = 1.65f;
constexpr float ClickTime = 0.2f;

}  // namespace

void FakeCursor::Describe(Type<FakeCursor>& type) {
    type.Field("useClickSound", &FakeCursor::useClickSound)
        .Field("clickAudio", &FakeCursor::clickAudio)
        .Field("useClickScaleDown", &FakeCursor::useClickScaleDown)
        .Required("cursors", &FakeCursor::_cursors);
}

void FakeCursor::ClickReceived() {
    if (useClickSound) clickAudio->Play();
    if (!useClickScaleDown) return;
    tween::Complete(Object());  // Or a quick second click would swing back to a swollen size.
    // Two loops of 0.2 seconds make one swell to 1.65 and one return, 0.4 seconds in all.
    tween::Scale(Object(), ClickScale, ClickTime).Loops(2, LoopType::Yoyo);
}

void FakeCursor::OnEnable() {
    Display::Current().cursorVisible = true;
    HideAll();
    _drawn = false;
}

void FakeCursor::OnDisable() {
    // Space is read only in `OnFrame`, so a cursor left hidden here could not be brought back with
    // it.
    Display::Current().cursorVisible = true;
}

void FakeCursor::OnFrame() {
    if (_drawn) {
        Object().SetPosition({Input::PointerPosition(), 0});
        if (Input::PointerDown()) ClickReceived();
    }
    if (Input::KeyDown(Key::K)) Choose(-1);
    if (Input::KeyDown(Key::L)) Choose(+1);
    if (Input::KeyDown(Key::Space)) {
        _drawn = !_drawn;
        Display::Current().cursorVisible = !_drawn;
        if (!_cursors.empty()) _cursors[currentCursor]->SetActive(_drawn);
    }
}

void FakeCursor::Choose(int step) {
    const int count = int(_cursors.size());
    if (count == 0) return;
    // Adding `count` keeps the sum from going negative: with three pictures, a step of -1 from
    // index 0 gives (0 - 1 + 3) % 3 = 2.
    currentCursor = (currentCursor + step + count) % count;
    HideAll();
    _cursors[currentCursor]->SetActive(true);
}

void FakeCursor::HideAll() {
    for (const Ref<SceneObject>& cursor : _cursors) cursor->SetActive(false);
}

}  // namespace game
