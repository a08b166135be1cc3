#pragma once

#include <functional>

#include "framework/services/singleton.h"

namespace framework {

/// Calls that happen later: `CoroutineController::DoAfterGivenTime(2, {this, &Gate::Open})`. A call is dropped if its
/// owner is destroyed first, but not if the owner is merely deactivated. A timed one always runs in a later frame.
class CoroutineController : public Singleton<CoroutineController> {
public:
    /// After `time` seconds of game time.
    static void DoAfterGivenTime(float time, Action callback);
    static void DoAfterGivenRealtime(float time, Action callback);
    /// After as much game time as this frame took.
    static void DoAfterFrame(Action callback);
    /// After the game time of one physics step.
    static void DoAfterFixedUpdate(Action callback);
    /// Asks `func` now and then once a frame, but only while the owner of `action` lives, so it may use that owner.
    static void DoIf(std::function<bool()> func, Action action);

    void DoAfterGivenTimeLocal(float time, Action callback);
    void DoAfterGivenRealtimeLocal(float time, Action callback);
};

}  // namespace framework
