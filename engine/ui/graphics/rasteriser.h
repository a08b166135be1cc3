#pragma once

#include <functional>

namespace engine {

/// A thread of its own that rasterises drawings, so that no frame waits for one. It takes one job at a time, in the
/// order they came, and starts with the first.
class Rasteriser {
public:
    using Job = std::function<void()>;

    /// Runs `job` on that thread. A job must catch what it throws; hold what it needs by value or shared ownership, as
    /// it may run after whoever queued it is gone. Jobs not yet started when the program ends are dropped.
    static void Queue(Job job);
    /// Waits until every job queued so far is done, as before taking a picture that must be the same every time.
    /// Returns whether any job was queued since the last call, done or not.
    static bool Finish();
};

}  // namespace engine
