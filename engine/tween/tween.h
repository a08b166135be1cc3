#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;

namespace tween {
class Playback;
}

/// `Restart` jumps back to the start for each pass; `Yoyo` plays every second pass backwards.
ENGINE_ENUM(LoopType, Restart, Yoyo);

ENGINE_ENUM(RotateMode,
            Shortest,   // to the given angles by the shortest turn
            Beyond360,  // through every degree up to the given angles, so 720 is two turns
            LocalAxes   // by the given angles, about the object's own axes
);

/// A copyable handle to a change over time. The change starts by itself, reads its start value when its delay is over,
/// goes on while its object is inactive, and ends with its target. On an empty or ended handle everything does nothing.
///
///     tween::Scale(Object(), Vec3{0}, 0.2f).Ease(Ease::InBack).OnComplete(this, [this] { ... });
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(tween::Playback& playback);

    /// `OutQuad` unless set; `Linear` for jumps, punches, shakes and sequences, which have a shape of their own.
    Tween Ease(engine::Ease ease) const;
    /// Seconds before the first pass.
    Tween Delay(float seconds) const;
    /// `passes` counts each way, so there and back is 2.
    Tween Loops(int passes, LoopType type = LoopType::Restart) const;
    /// Game time unless set.
    Tween OnClock(Clock clock) const;
    Tween RealTime(bool real = true) const { return OnClock(real ? Clock::Real : Clock::Game); }
    /// Makes the end value of a move, scale or value tween an offset from its start value.
    Tween Relative(bool relative = true) const;

    /// After each change of the value, the last included.
    Tween OnUpdate(Action action) const;
    /// At the end of each pass.
    Tween OnStepComplete(Action action) const;
    /// When it has reached its end, and already counts as ended. Not when it is killed.
    Tween OnComplete(Action action) const;
    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const {
        return OnUpdate({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnStepComplete(Owner* owner, Function function) const {
        return OnStepComplete({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return OnComplete({owner, std::move(function)});
    }

    /// True until it ends, also while it is paused or waits out its delay.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Ends it where it is.
    void Kill() const;
    /// Jumps to the end and runs its callbacks at once. An endless one is only killed.
    void Complete() const;

protected:
    friend class Sequence;

    Ref<tween::Playback> _playback;
};

/// Tweens on one time line. Add them right after making them; from then on they follow the sequence's clock, and
/// are killed and found only through it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when all before it has ended.
    Sequence Append(Tween tween) const;
    /// Starts together with the one added last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

namespace tween {

/// What a tween belongs to. It ends when that does, and `Kill`, `Complete` and `IsTweening` find it by that. The
/// tweens of a placement belong to the scene object, not to any of its components.
struct Target {
    Target(const Entity* entity) : handle(entity ? entity->GetHandle() : Handle{}) {}
    Target(const Entity& entity) : handle(entity.GetHandle()) {}
    Target(const RefBase& ref) : handle(ref.GetHandle()) {}

    Handle handle;
};

void Kill(Target target);
/// Runs `Tween::Complete` on each of the target's tweens; those that their callbacks start go on.
void Complete(Target target);
bool IsTweening(Target target);
/// Active tweens in the current world.
int ActiveCount();

Sequence MakeSequence(Target target);

// Placements. Durations are seconds; what is not called local is in world space. A missing object throws.

Tween Move(Ref<SceneObject> object, Vec3 to, float duration);
Tween MoveX(Ref<SceneObject> object, float to, float duration);
Tween MoveY(Ref<SceneObject> object, float to, float duration);
Tween MoveZ(Ref<SceneObject> object, float to, float duration);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration);
Tween LocalMoveX(Ref<SceneObject> object, float to, float duration);
Tween LocalMoveY(Ref<SceneObject> object, float to, float duration);
Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, float to, float duration);
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);

/// Moves to `to` in `jumps` arcs, each `height` above the straight line.
Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float duration);
/// From where it stands through `points`, in straight lines at one speed.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration);
Tween LocalPath(Ref<SceneObject> object, std::vector<Vec3> points, float duration);

/// Swings out by `punch` and settles where it began. `vibrato` is swings a second; `elasticity` is how far, from
/// 0 to 1, it swings back past the start.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jolts in random directions, ever less, and ends where it began. `vibrato` is jolts a second; each points away from
/// the last, give or take `randomness` degrees.
Tween ShakeScale(Ref<SceneObject> object, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakePosition(Ref<SceneObject> object, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);

// Values. The functions run only while `target` lives, so they may capture it, and nothing that dies sooner.

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

/// From what `get` gives when the tween starts.
Tween To(Target target, Getter<float> get, Setter<float> set, float to, float duration);
Tween To(Target target, Getter<Vec2> get, Setter<Vec2> set, Vec2 to, float duration);
Tween To(Target target, Getter<Vec3> get, Setter<Vec3> set, Vec3 to, float duration);
Tween To(Target target, Getter<Color> get, Setter<Color> set, Color to, float duration);
/// `tween::Value(this, _fill, 1, 0.5f, [this](float fill) { ShowFill(fill); })`
Tween Value(Target target, float from, float to, float duration, Setter<float> set);
/// The same in whole numbers.
Tween Count(Target target, int from, int to, float duration, Setter<int> set);
/// As `ShakePosition`, for any vector.
Tween Shake(Target target, Getter<Vec3> get, Setter<Vec3> set, Vec3 strength, float duration, int vibrato = 10,
            float randomness = 90);

}  // namespace tween
}  // namespace engine
