#pragma once

#include <utility>

#include "engine/ui/controls/event_system.h"

namespace engine {

/// The rule of a control that answers only a tap, as all that spends money, a ticket or an ad does: the press went
/// down on it, kept near where it went down all along (`EventSystem::PressIsTap`), and came up on it.
class TapOnlyPress {
public:
    /// The pointer went down, on the control or elsewhere.
    void Down(bool onIt) { _downOnIt = onIt; }
    /// The press has ended, on the control or elsewhere; true when it was a tap on it.
    bool Up(bool onIt) { return std::exchange(_downOnIt, false) && onIt && EventSystem::PressIsTap(); }

private:
    bool _downOnIt = false;
};

}  // namespace engine
