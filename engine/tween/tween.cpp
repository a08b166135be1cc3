/*
 * Implements the tween handle and the plain value tweens. The setters write straight into the
 * playback that the handle refers to and return a copy of the handle for chaining. Tweens are
 * launched before they are configured, which works because settings are read when the playback
 * advances, not when it is made. The relative flag is read just once, at the beginning, so it must
 * be set before the delay is over.
 */
#include "engine/tween/tween.h"

#include "engine/tween/playback.h"

namespace engine {

Tween::Tween(tween::Playback& playback) : _playback(playback) {}

Tween Tween::Ease(engine::Ease ease) const {
    if (_playback) _playback->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // A sequence measures a tween's delay, duration and passes when it is added, so set them
    // before that.
    if (_playback) _playback->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::Loops(int passes, LoopType type) const {
    if (_playback) {
        // A playback with 0 passes would have none to finish and so would never complete. Negative
        // counts run without end.
        _playback->passes = passes == 0 ? 1 : passes;
        _playback->loopType = type;
    }
    return *this;
}

Tween Tween::OnClock(Clock clock) const {
    if (_playback) _playback->clock = clock;
    return *this;
}

Tween Tween::Relative(bool relative) const {
    if (_playback) _playback->relative = relative;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (_playback) _playback->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnStepComplete(Action action) const {
    if (_playback) _playback->onStepComplete = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (_playback) _playback->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return _playback && _playback->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_playback->paused;
}

void Tween::Pause() const {
    // The runner checks this flag, but Complete does not, so a paused tween can still be
    // completed.
    if (_playback) _playback->paused = true;
}

void Tween::Play() const {
    if (_playback) _playback->paused = false;
}

void Tween::Kill() const {
    if (_playback) _playback->Kill();
}

void Tween::Complete() const {
    if (_playback) _playback->Complete();
}

namespace tween {

Tween To(Target target, Getter<float> get, Setter<float> set, float to, float duration) {
    return LaunchProperty(target, std::move(get), std::move(set), to, duration);
}

Tween To(Target target, Getter<Vec2> get, Setter<Vec2> set, Vec2 to, float duration) {
    return LaunchProperty(target, std::move(get), std::move(set), to, duration);
}

Tween To(Target target, Getter<Vec3> get, Setter<Vec3> set, Vec3 to, float duration) {
    return LaunchProperty(target, std::move(get), std::move(set), to, duration);
}

// Relative has no effect here, as LaunchProperty adds no offset to colors.
Tween To(Target target, Getter<Color> get, Setter<Color> set, Color to, float duration) {
    return LaunchProperty(target, std::move(get), std::move(set), to, duration);
}

// The getter returns a constant, so a relative tween from 1 to 0.5 ends at 1.5.
Tween Value(Target target, float from, float to, float duration, Setter<float> set) {
    return LaunchProperty(
        target, [from] { return from; }, std::move(set), to, duration);
}

// The setter runs on each update, so it can get the same number several times in a row.
Tween Count(Target target, int from, int to, float duration, Setter<int> set) {
    // In doubles, which hold every int.
    return LaunchProperty(
        target, [from] { return double(from); }, [set = std::move(set)](double value) { set(RoundToInt(value)); },
        double(to), duration);
}

}  // namespace tween
}  // namespace engine
