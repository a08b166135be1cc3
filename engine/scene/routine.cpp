/*
 * Runs nested coroutines from a per-world list. Each RunningRoutine keeps a stack of frames, and
 * only the innermost one is resumed; awaiting a routine pushes its frame, and finishing pops back
 * to the one that awaited it. Awaiting a Wait stores what has to happen first, and ResumeAll
 * checks that at each moment of the frame. Routines that are over stay in the list until Sweep
 * frees them.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/per_world.h"
#include "engine/scene/running_routine.h"

namespace engine {

namespace {

/// Keeps rounding from making a wait of a whole number of frames last one more.
constexpr double DeadlineTolerance = 1e-5;

PerWorld<std::vector<std::unique_ptr<RunningRoutine>>> running;

// An empty handle means that the coroutine is not an entity's member function, so it has no owner
// to lose.
bool HasLostItsOwner(Routine::Frame frame) {
    const Handle self = frame.promise().self;
    return self != Handle{} && !self.Find();
}

}  // namespace

void Routine::await_suspend(Frame caller) {
    // Only pushes the awaited frame. The caller then suspends, and the loop in Resume finds the
    // new frame on top and runs it.
    caller.promise().runner->Enter(_frame);
}

void Routine::await_resume() const {
    // Passes an exception from the awaited routine on to the one that awaited it, which may catch
    // it.
    if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().runner->Await(*this);
}

void detail::WaitUntil(Routine::Frame frame, std::function<bool()> condition) {
    frame.promise().runner->Await(NextFrame(), std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    const auto* routine = static_cast<RunningRoutine*>(_handle.Find());
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (auto* routine = static_cast<RunningRoutine*>(_handle.Find())) routine->Stop();
}

RunningRoutine::RunningRoutine(Component& host, Routine routine)
    : _host(host), _epoch(host._routineEpoch), _root(std::move(routine)) {
    Enter(_root._frame);
}

RoutineHandle RunningRoutine::Start(Component& host, Routine routine) {
    // The reference is to the heap object, so it stays good when the first run starts further
    // routines and the list grows.
    RunningRoutine& started = *running->emplace_back(new RunningRoutine{host, std::move(routine)});
    Guard(host.GetHandle(), [&] { started.Resume(); });
    return RoutineHandle{started.GetHandle()};
}

void RunningRoutine::ResumeAll(Moment moment) {
    auto& routines = *running;
    // The count is taken once: routines started during this pass have already run to their first
    // wait and must not go on at the same moment. Indices survive the growth of the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.IsDue(moment) || routine.IsOver()) continue;
        try {
            if (!routine._condition || routine._condition()) routine.Resume();
        } catch (...) {
            // Covers a condition that throws as well as the routine itself; stopping it keeps the
            // fault from being repeated at each check.
            routine.Stop();
            ReportFault(routine._host.GetHandle());
        }
    }
}

void RunningRoutine::Sweep() {
    std::erase_if(*running, [](const auto& routine) { return routine->IsOver(); });
}

bool RunningRoutine::IsOver() const {
    const Component* host = _host.Get();
    if (_stopped || _stack.empty() || !host || host->_routineEpoch != _epoch) return true;
    // One lost owner anywhere in the stack ends the whole chain, including the routines outside
    // it.
    return std::any_of(_stack.begin(), _stack.end(), HasLostItsOwner);
}

void RunningRoutine::Enter(Routine::Frame frame) {
    frame.promise().runner = this;
    _stack.push_back(frame);
}

void RunningRoutine::Await(const Wait& wait, std::function<bool()> condition) {
    _wait = wait;
    // A wait of 0.5 seconds begun at time 10 is due from 10.49999 on.
    _deadline = Time::Now(wait.clock) + wait.seconds - DeadlineTolerance;
    _waitingSince = Time::Frame();
    _condition = std::move(condition);
}

bool RunningRoutine::IsDue(Moment moment) const {
    switch (_wait.kind) {
        case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        // The frame comparison makes even a wait of zero seconds last into a later frame.
        default: return moment == Moment::Frame && Time::Now(_wait.clock) >= _deadline && Time::Frame() > _waitingSince;
    }
}

void RunningRoutine::Resume() {
    while (!_stack.empty()) {
        const Routine::Frame frame = _stack.back();
        if (HasLostItsOwner(frame)) return;
        frame.resume();
        if (frame.done()) {
            // The loop goes on with the routine that awaited this one, without waiting for another
            // moment.
            _stack.pop_back();
        } else if (_stack.back() == frame) {
            // The frame is still on top, so it suspended on a Wait. Had it awaited a routine, that
            // one would be on top and would run next.
            return;
        }
    }
    // The stack is empty, so the root has finished; an exception that it kept is thrown here for
    // Start or ResumeAll to report.
    _root.await_resume();
}

}  // namespace engine
