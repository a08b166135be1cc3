#pragma once

#include "engine/input/input.h"
#include "game/prelude.h"

namespace game {

/// Announces the first press that it sees.
class FirstTouchDetector : public Component {
public:
    static inline StaticEvent<> FirstTouch;

private:
    void OnFrame() override {
        if (Input::PointerDown() && !std::exchange(_firstTouchDetected, true)) FirstTouch.Raise();
    }

    bool _firstTouchDetected = false;
};

}  // namespace game
