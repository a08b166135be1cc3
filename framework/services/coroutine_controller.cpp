/*
 * Starts a routine on the scene's instance that waits for a time or a condition and then makes a
 * guarded call. The static functions need that instance to be in the scene, since nothing here
 * creates it.
 */
#include "framework/services/coroutine_controller.h"

namespace framework {
namespace {

Routine CallAfter(Wait wait, Action callback) {
    co_await wait;
    callback.CallGuarded();
}

Routine CallWhen(std::function<bool()> condition, Action action) {
    // Noted before the first wait, because an action whose owner has died turns empty just like
    // one that was never given, and only the first case may end the wait early.
    const bool hasOwner = action.Owner() != Handle{};
    // Tested ahead of `condition` in the loop, so that a condition that uses the owner is not
    // asked once it is gone.
    const auto ownerIsGone = [&] { return hasOwner && !action; };
    while (!ownerIsGone() && !condition()) co_await NextFrame();
    if (!hasOwner && !action) Log::Error("DoIf was given no action.");
    action.CallGuarded();
}

}  // namespace

void CoroutineController::DoAfterGivenTime(float time, Action callback) {
    Instance()->DoAfterGivenTimeLocal(time, std::move(callback));
}

void CoroutineController::DoAfterGivenRealtime(float time, Action callback) {
    Instance()->DoAfterGivenRealtimeLocal(time, std::move(callback));
}

void CoroutineController::DoAfterFrame(Action callback) {
    DoAfterGivenTime(Time::Delta(), std::move(callback));
}

void CoroutineController::DoAfterFixedUpdate(Action callback) {
    DoAfterGivenTime(Time::Step, std::move(callback));
}

void CoroutineController::DoIf(std::function<bool()> func, Action action) {
    Instance()->StartRoutine(CallWhen(std::move(func), std::move(action)));
}

void CoroutineController::DoAfterGivenTimeLocal(float time, Action callback) {
    StartRoutine(CallAfter(Seconds(time), std::move(callback)));
}

void CoroutineController::DoAfterGivenRealtimeLocal(float time, Action callback) {
    StartRoutine(CallAfter(RealSeconds(time), std::move(callback)));
}

}  // namespace framework
