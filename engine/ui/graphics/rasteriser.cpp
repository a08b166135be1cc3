/*
 * Runs queued jobs one after another on a background thread. Both static functions forward to a
 * single worker, created on first use, whose queue and flags share one mutex. One condition
 * variable wakes both the thread waiting for work and callers waiting in Finish.
 */
#include "engine/ui/graphics/rasteriser.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

class Worker {
public:
    Worker() : _thread([this] { Run(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock{_mutex};
            _stopping = true;
            _jobs.clear();
        }
        _changed.notify_all();
        _thread.join();
    }

    void Queue(Rasteriser::Job job) {
        {
            const std::lock_guard lock{_mutex};
            _jobs.push_back(std::move(job));
            _queuedSinceFinish = true;
        }
        _changed.notify_all();
    }

    // Must not be called from within a job, which would wait for itself.
    bool Finish() {
        std::unique_lock lock{_mutex};
        // An empty queue is not enough: Run takes a job out before running it, and _busy covers
        // that gap.
        _changed.wait(lock, [this] { return !_busy && _jobs.empty(); });
        return std::exchange(_queuedSinceFinish, false);
    }

private:
    void Run() {
        std::unique_lock lock{_mutex};
        for (;;) {
            _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            Rasteriser::Job job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            lock.unlock();
            job();
            // Destroys what the job captured while the mutex is free and before Finish can return.
            job = nullptr;
            lock.lock();
            _busy = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;  ///< A job came or went, or the program ends.
    std::deque<Rasteriser::Job> _jobs;
    bool _busy = false;
    bool _queuedSinceFinish = false;
    bool _stopping = false;
    std::thread _thread;  ///< Last, so that it starts after the rest is ready.
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void Rasteriser::Queue(Job job) {
    TheWorker().Queue(std::move(job));
}

bool Rasteriser::Finish() {
    return TheWorker().Finish();
}

}  // namespace engine
