/*
 * Keeps each world's tweens in a list and moves them on once a frame. Launch adds a playback, and
 * the runner's Update sends each unpaused one its clock's delta through Advance to Seek, which
 * works out the passes due, shows values and runs callbacks. Killing only marks a playback, and
 * Withdraw only empties its entry; Update erases both kinds after its loop. So callbacks may
 * launch, kill or withdraw tweens while the list is being walked by index.
 */
#include "engine/tween/playback.h"

#include "engine/scene/world.h"

namespace engine::tween {
namespace {

/// Frame times add up with rounding errors; this keeps a tween from ending a frame late for them.
constexpr double TimeSlack = 1e-5;
/// Bounds the passes that an endless tween can go through in one frame.
constexpr double ShortestEndlessPass = 1e-3;

/// One world's tweens, in the order they were made.
class Runner : public Entity {
public:
    struct Entry {
        Handle target;  ///< A copy, so that searches stay within the list.
        std::unique_ptr<Playback> playback;

        bool IsActive() const { return playback && playback->IsActive(); }
    };

    Runner() { World::On(Phase::Tweens).Subscribe(this, &Runner::Update); }

    /// Visits the target's active tweens. Those that `visit` starts are left out.
    template <class Visit>
    void ForEach(Target target, Visit visit) {
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i].target == target.handle && entries[i].IsActive()) visit(*entries[i].playback);
        }
    }

    std::vector<Entry> entries;

private:
    void Update() {
        const float gameDelta = Time::Delta();
        const float realDelta = Time::RealDelta();
        // The count is taken beforehand, so tweens launched by callbacks wait for the next frame.
        // The list may grow meanwhile; playbacks live on the heap and do not move with it.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (!entries[i].IsActive()) continue;
            Playback& playback = *entries[i].playback;
            const float delta = playback.clock == Clock::Game ? gameDelta : realDelta;
            if (playback.paused || delta <= 0) continue;
            // A tween that throws ends alone, and the others still advance.
            try {
                playback.Advance(delta);
            } catch (...) {
                ReportFault(playback.TargetHandle());
                playback.Kill();
            }
        }
        std::erase_if(entries, [](const Entry& entry) { return !entry.IsActive(); });
    }
};

PerWorld<Runner> runner;

template <class Visit>
void ForEachOf(Target target, Visit visit) {
    if (Runner* made = runner.IfMade()) made->ForEach(target, visit);
}

}  // namespace

Playback& Playback::Launch(std::unique_ptr<Playback> playback) {
    const Handle target = playback->_target;
    return *runner->entries.emplace_back(Runner::Entry{target, std::move(playback)}).playback;
}

std::unique_ptr<Playback> Playback::Withdraw(Playback& playback) {
    // The emptied entry stays until the sweep, since erasing it here would shift the indices of a
    // running walk.
    for (auto entry = runner->entries.rbegin(); entry != runner->entries.rend(); ++entry) {
        if (entry->playback.get() == &playback) return std::move(entry->playback);
    }
    return nullptr;
}

void Playback::Seek(double time) {
    _time = time;
    if (!IsActive()) return;
    const double played = time - delay;
    if (played < -TimeSlack) return Rewind();
    if (!std::exchange(_begun, true)) Begin();

    const bool endless = passes < 0;
    const double length = endless ? std::max<double>(duration, ShortestEndlessPass) : duration;
    const bool atEnd = !endless && played + TimeSlack >= length * passes;
    // With a duration of 0.5 and 2 passes, 0.7 seconds played make 1 pass due, and the last line
    // shows pass 1 at 0.7 / 0.5 - 1 = 0.4.
    const int passesDue = atEnd ? passes : length > 0 ? int((played + TimeSlack) / length) : 0;

    // Seeking back lowers the count, so passes crossed again run their callbacks again.
    _passesDone = std::min(_passesDone, passesDue);
    while (_passesDone < passesDue) {
        Show(_passesDone++, 1);
        if (IsActive() && onStepComplete) onStepComplete.CallGuarded();
        // A callback may have killed it or destroyed its target.
        if (!IsActive()) return;
        if (_passesDone == passes) {
            if (!nested) Kill();
            return onComplete.CallGuarded();
        }
        if (loopType == LoopType::Restart) ApplyStart();
    }
    if (!atEnd) Show(passesDue, length > 0 ? float(played / length - passesDue) : 0);
}

void Playback::Show(int pass, float fraction) {
    // An odd pass at fraction 0.25 shows the eased 0.75.
    const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    Apply(Eased(ease, backwards ? 1 - fraction : fraction));
    if (onUpdate) onUpdate.CallGuarded();
    _atStart = false;
}

// Leaves a playback alone that has shown nothing yet, as its start value may still be unread. Once
// read, that value is kept: Begin does not run again.
void Playback::Rewind() {
    _passesDone = 0;
    if (!std::exchange(_atStart, true) && IsActive()) ApplyStart();
}

void Playback::Complete() {
    // A delay of 1, a duration of 0.5 and 3 passes seek to 2.5, which runs the callbacks still
    // due.
    if (passes >= 0) Seek(delay + double(duration) * passes);
    Kill();
}

void Playback::Kill() {
    _ended = true;
}

void Kill(Target target) {
    ForEachOf(target, [](Playback& playback) { playback.Kill(); });
}

void Complete(Target target) {
    ForEachOf(target, [](Playback& playback) { playback.Complete(); });
}

bool IsTweening(Target target) {
    bool found = false;
    ForEachOf(target, [&](Playback&) { found = true; });
    return found;
}

int ActiveCount() {
    const auto& entries = runner->entries;
    return int(std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.IsActive(); }));
}

}  // namespace engine::tween
