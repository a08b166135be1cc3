/*
 * Turns queued device events into a state that holds still for a whole frame. The Queue functions
 * only append; once a frame, in the input phase, Devices::BeginFrame applies as many events as the
 * frame may show and leaves the rest for later ones. The query functions read the result, so an
 * event queued after that phase is not seen until the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

// Counts on Down being the last Key.
constexpr std::size_t KeyCount = std::size_t(Key::Down) + 1;
// In the order of Key from Space on, because KeyNamed turns a position in this list into a key.
constexpr std::array<std::string_view, KeyCount - std::size_t(Key::Space)> KeyNames{
    "space", "escape", "return", "left ctrl", "left", "right", "up", "down"};

struct Touch {
    enum class Kind { Press, Move, Release, ReleaseAll };

    Kind kind;
    Vec2 position;
    Input::Finger finger;
};

struct KeyChange {
    std::size_t key;
    bool down;
};

struct Devices : Entity {
    Devices() { World::On(Phase::Input).Subscribe(this, &Devices::BeginFrame); }

    void BeginFrame() {
        wentDown = wentUp = false;
        // Stops after the event that presses or releases the pointer, so later moves wait and the
        // position stays that of the press or release. Moves and further fingers set neither flag,
        // so any number of them can pass in one frame.
        for (; !touches.empty() && !wentDown && !wentUp; touches.pop_front()) Apply(touches.front());

        std::bitset<KeyCount> changed;
        // Stops at the first event for a key that has already changed in this frame, and holds
        // back all behind it to keep their order. With down, up queued for one key, the first
        // frame takes the down and the next the up. A repeated down for a held key changes nothing
        // and is simply used up.
        for (; !keyChanges.empty() && !changed[keyChanges.front().key]; keyChanges.pop_front()) {
            const auto [key, down] = keyChanges.front();
            changed[key] = keysHeld[key] != down;
            keysHeld[key] = down;
        }
        // A changed key that is now held has gone down; one that changed and is not held has gone
        // up.
        keysDown = changed & keysHeld;
    }

    void Apply(const Touch& touch) {
        switch (touch.kind) {
            case Touch::Kind::Press:
                // Only a press with no other finger down takes the pointer. If the pointer's
                // finger lifts while a second one stays, a third does not become the pointer; all
                // must lift first.
                if (fingers.empty()) {
                    pointer = touch.finger;
                    position = touch.position;
                    wentDown = true;
                } else if (!multiTouch || std::count(fingers.begin(), fingers.end(), touch.finger) > 0) {
                    break;
                }
                fingers.push_back(touch.finger);
                break;
            case Touch::Kind::Move:
                // With nothing held, only the mouse moves the pointer, as when hovering. While a
                // finger holds it, moves of the mouse and of other fingers are ignored.
                if (touch.finger == pointer.value_or(Input::Mouse)) position = touch.position;
                break;
            case Touch::Kind::Release:
                std::erase(fingers, touch.finger);
                if (pointer == touch.finger) {
                    position = touch.position;
                    ReleasePointer();
                }
                break;
            case Touch::Kind::ReleaseAll:
                fingers.clear();
                ReleasePointer();
                break;
        }
    }

    void ReleasePointer() {
        // Set only if the pointer was held, so a ReleaseAll with nothing down reports no release.
        wentUp = pointer.has_value();
        pointer.reset();
    }

    std::deque<Touch> touches;
    std::deque<KeyChange> keyChanges;

    bool multiTouch = true;
    std::vector<Input::Finger> fingers;
    std::optional<Input::Finger> pointer;  ///< The finger that holds the pointer down.
    Vec2 position;
    bool wentDown = false;
    bool wentUp = false;
    std::bitset<KeyCount> keysHeld;
    std::bitset<KeyCount> keysDown;
};

PerWorld<Devices> devices;

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower;
    // The unsigned type matters: std::tolower is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    for (const unsigned char letter : name) lower += char(std::tolower(letter));
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return Key(lower[0] - 'a');

    const auto found = std::find(KeyNames.begin(), KeyNames.end(), lower);
    if (found == KeyNames.end()) return std::nullopt;
    // "left ctrl" is at position 3, and Space + 3 is LeftCtrl.
    return Key(int(Key::Space) + (found - KeyNames.begin()));
}

Vec2 Input::PointerPosition() {
    return devices->position;
}

bool Input::PointerDown() {
    return devices->wentDown;
}

bool Input::PointerHeld() {
    return devices->pointer.has_value();
}

bool Input::PointerUp() {
    return devices->wentUp;
}

bool Input::KeyDown(Key key) {
    return devices->keysDown[std::size_t(key)];
}

bool Input::KeyHeld(Key key) {
    return devices->keysHeld[std::size_t(key)];
}

bool Input::AnyHeld() {
    return PointerHeld() || devices->keysHeld.any();
}

int Input::TouchCount() {
    return int(devices->fingers.size());
}

void Input::SetMultiTouchEnabled(bool enabled) {
    devices->multiTouch = enabled;
}

void Input::QueuePress(Vec2 position, Finger finger) {
    devices->touches.push_back({Touch::Kind::Press, position, finger});
}

void Input::QueueMove(Vec2 position, Finger finger) {
    devices->touches.push_back({Touch::Kind::Move, position, finger});
}

void Input::QueueRelease(Vec2 position, Finger finger) {
    devices->touches.push_back({Touch::Kind::Release, position, finger});
}

void Input::QueueKey(Key key, bool down) {
    devices->keyChanges.push_back({std::size_t(key), down});
}

void Input::QueueReleaseAll() {
    // Queued behind what is already waiting, so a pending press is still seen before its release.
    // The position and finger given here are not read, and the pointer stays where it was.
    devices->touches.push_back({Touch::Kind::ReleaseAll, {}, Mouse});
    for (std::size_t key = 0; key < KeyCount; ++key) QueueKey(Key(key), false);
}

}  // namespace engine
