/*
 * Queues posted actions per world and, at each run of the platform phase, moves the due ones out
 * of the queue and calls them.
 */
#include "platform/completions.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

using namespace engine;

class Completions : public Entity {
public:
    Completions() { World::On(Phase::Platform).Subscribe(this, &Completions::RunDue); }

    void Add(Action action, double due) { _waiting.push_back({std::move(action), due}); }

private:
    struct Completion {
        Action action;
        double due;
    };

    void RunDue() {
        std::vector<Action> due;
        // Emptying `_waiting` first lets the loop put back what is not due yet, in its old order.
        for (Completion& completion : std::exchange(_waiting, {})) {
            if (completion.due <= Time::RealNow()) {
                due.push_back(std::move(completion.action));
            } else {
                _waiting.push_back(std::move(completion));
            }
        }
        // Called only after the loop, so an action may post again: the new one joins `_waiting`
        // and is looked at in a later run.
        for (const Action& action : due) action.CallGuarded();
    }

    std::vector<Completion> _waiting;
};

PerWorld<Completions> completions;

}  // namespace

void Post(Action action, double realSeconds) {
    completions->Add(std::move(action), Time::RealNow() + realSeconds);
}

}  // namespace platform
