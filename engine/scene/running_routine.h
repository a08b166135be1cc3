#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A started routine, with the routines that it is awaiting.
class RunningRoutine : public Entity {
public:
    /// The moments of a frame at which routines go on.
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    static RoutineHandle Start(Component& host, Routine routine);
    static void ResumeAll(Moment moment);
    /// Frees the routines that are over. None may be executing.
    static void Sweep();

    bool IsOver() const;
    void Stop() { _stopped = true; }

    void Enter(Routine::Frame frame);
    void Await(const Wait& wait, std::function<bool()> condition = {});

private:
    RunningRoutine(Component& host, Routine routine);

    bool IsDue(Moment moment) const;
    void Resume();

    Ref<Component> _host;
    std::uint32_t _epoch;
    Routine _root;
    std::vector<Routine::Frame> _stack;  ///< The innermost awaited routine is last.
    bool _stopped = false;

    Wait _wait;
    double _deadline = 0;
    std::uint64_t _waitingSince = 0;  ///< A frame number.
    std::function<bool()> _condition;
};

}  // namespace engine
