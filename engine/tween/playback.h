#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace engine::tween {

/// What a `Tween` refers to: it turns time into progress and callbacks. A subclass turns progress into a change.
class Playback : public Entity {
public:
    Playback(Target target, float duration) : duration(duration), _target(target.handle) {}

    /// Hands it to the current world, which advances it each frame.
    static Playback& Launch(std::unique_ptr<Playback> playback);
    /// Takes a launched one back from the world; null if the world does not have it.
    static std::unique_ptr<Playback> Withdraw(Playback& playback);

    Handle TargetHandle() const { return _target; }
    bool IsActive() const { return !_ended && _target.Find(); }
    /// Seconds from its start to its end, with the delay. An endless one counts as one pass.
    float Span() const { return delay + duration * float(std::max(passes, 1)); }

    void Advance(float seconds) { Seek(_time + seconds); }
    /// Shows it as it is `time` seconds after its start. Callbacks run only on the way forwards.
    void Seek(double time);
    /// Puts back the start value and lets the callbacks run anew.
    void Rewind();
    void Complete();
    virtual void Kill();

    float duration;  ///< Of one pass.
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    bool relative = false;
    bool paused = false;
    bool nested = false;  ///< A sequence drives it, perhaps more than once, so it outlasts its own end.
    Action onUpdate;
    Action onStepComplete;
    Action onComplete;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// `progress` is eased, so it may lie outside 0 to 1.
    virtual void Apply(float progress) = 0;
    /// Jumps back to the start of a pass.
    virtual void ApplyStart() { Apply(0); }

private:
    void Show(int pass, float fraction);

    Handle _target;
    double _time = 0;
    int _passesDone = 0;
    bool _begun = false;
    bool _atStart = true;
    bool _ended = false;
};

/// Launches a tween that is given by two functions: `begin(relative)` reads the start and returns a state, and
/// `apply(state, progress)` shows it.
template <class BeginFunction, class ApplyFunction>
Tween Launch(Target target, float duration, BeginFunction begin, ApplyFunction apply) {
    struct Functions final : Playback {
        Functions(Target owner, float seconds, BeginFunction&& first, ApplyFunction&& second)
            : Playback(owner, seconds), read(std::move(first)), show(std::move(second)) {}
        void Begin() override { state = read(relative); }
        void Apply(float progress) override { show(state, progress); }

        BeginFunction read;
        ApplyFunction show;
        std::invoke_result_t<BeginFunction, bool> state{};
    };
    return Tween{Playback::Launch(std::make_unique<Functions>(target, duration, std::move(begin), std::move(apply)))};
}

/// Launches a tween of whatever `get` and `set` reach.
template <class T, class Get, class Set>
Tween LaunchProperty(Target target, Get get, Set set, T to, float duration) {
    return Launch(
        target, duration,
        [get = std::move(get), to](bool relative) {
            const T from = get();
            if constexpr (!std::is_same_v<T, Color>) {
                if (relative) return std::pair<T, T>{from, from + to};
            }
            return std::pair<T, T>{from, to};
        },
        [set = std::move(set)](const std::pair<T, T>& ends, float progress) {
            set(progress == 1 ? ends.second : Mix(ends.first, ends.second, progress));
        });
}

}  // namespace engine::tween
