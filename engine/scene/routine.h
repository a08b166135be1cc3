#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class RunningRoutine;

/// Work that waits, written as a coroutine and started with `Component::StartRoutine`. It can `co_await` one of the
/// waits below, or another routine. Write it as a named function with parameters by value, never as a lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// A routine that is an entity's member function ends when that entity does, whoever runs it.
        template <class Self, class... Rest>
        requires std::is_base_of_v<Entity, std::remove_cvref_t<Self>> promise_type(Self& entity, Rest&...)
            : self(entity.GetHandle()) {}

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Handle self;
        RunningRoutine* runner = nullptr;
        std::exception_ptr exception;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RunningRoutine;
    explicit RoutineHandle(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine is waiting for.
struct Wait {
    enum class Kind { Time, Frame, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    Clock clock = Clock::Game;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}
};

/// A timed wait always lasts into a later frame, also for a time of zero or less.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Time, Clock::Game, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Time, Clock::Real, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Until the contacts of the next physics step have been delivered.
inline Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

namespace detail {
void WaitUntil(Routine::Frame frame, std::function<bool()> condition);

template <class Condition>
struct WaitUntilTrue {
    Condition condition;

    bool await_ready() { return condition(); }
    void await_suspend(Routine::Frame frame) { WaitUntil(frame, condition); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Does not wait if `condition` already holds; otherwise asks it once a frame.
template <class Condition>
detail::WaitUntilTrue<Condition> Until(Condition&& condition) {
    // GCC 12 destroys a temporary in a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Name this condition first, then await it.");
    return {std::forward<Condition>(condition)};
}

}  // namespace engine
