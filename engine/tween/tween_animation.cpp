/*
 * Ties a tween to a component's life. Play and Restart call the subclass's Build, which launches
 * the tween, and Restart then applies the shared settings to it. Disabling pauses the tween and
 * enabling resumes it if it was playing. Each Build first puts the object back to the pose it had
 * at the first one, so repeated runs do not drift.
 */
#include "engine/tween/tween_animation.h"

#include "engine/assets/describe.h"

namespace engine {

void AuthoredTween::Describe(Type<AuthoredTween>& type) {
    type.Field("autoPlay", &AuthoredTween::autoPlay)
        .Field("duration", &AuthoredTween::duration)
        .Field("delay", &AuthoredTween::delay)
        .Field("ease", &AuthoredTween::ease)
        .Field("loops", &AuthoredTween::loops)
        .Field("loopType", &AuthoredTween::loopType)
        .Field("realTime", &AuthoredTween::realTime)
        .Field("onPlay", &AuthoredTween::onPlay)
        .Field("onComplete", &AuthoredTween::onComplete)
        .Action("Play", &AuthoredTween::Play)
        .Action("Restart", &AuthoredTween::Restart);
}

void AuthoredTween::Play() {
    if (!_tween) return Restart();
    // A tween already playing is left alone, so onPlay does not run twice for one run.
    if (IsPlaying()) return;
    _tween.Play();
    onPlay();
}

void AuthoredTween::Restart() {
    _killed = false;
    // The old tween must end before Build resets the pose, or both would write to the object.
    _tween.Kill();
    _tween = Build().Ease(ease).Delay(delay).Loops(loops, loopType).RealTime(realTime);
    _tween.OnComplete(this, [this] { onComplete(); });
    onPlay();
}

void AuthoredTween::Pause() {
    // A pause asked for while disabled must outlast the next enable.
    _resumeOnEnable = false;
    _tween.Pause();
}

void AuthoredTween::Kill() {
    // Keeps a component that is killed before its start from playing in OnStart.
    autoPlay = false;
    _killed = true;
    _tween.Kill();
}

void AuthoredTween::OnStart() {
    if (autoPlay) Play();
}

void AuthoredTween::OnEnable() {
    if (std::exchange(_resumeOnEnable, false)) _tween.Play();
}

void AuthoredTween::OnDisable() {
    // Must be read before the pause below, which would make it false.
    _resumeOnEnable = IsPlaying();
    _tween.Pause();
}

void AuthoredTween::OnDestroy() {
    // The tween belongs to the scene object, so it would outlive a component removed on its own.
    _tween.Kill();
}

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Base<AuthoredTween>().Required("kind", &TweenAnimation::kind).Required("by", &TweenAnimation::by);
}

Tween TweenAnimation::Build() {
    SceneObject& object = Object();
    if (kind == Kind::Rotate) {
        _restRotation = _restRotation.value_or(object.LocalRotation());
        object.SetLocalRotation(*_restRotation);
        return tween::LocalRotate(object, by, duration, RotateMode::LocalAxes);
    }
    if (kind == Kind::Move) {
        // One field holds either a position or a scale, so the kind must stay the same after the
        // first build. From a rest of 1, a move by 2 ends at 3 even when restarted halfway.
        _rest = _rest.value_or(object.LocalPosition());
        object.SetLocalPosition(*_rest);
        return tween::LocalMove(object, *_rest + by, duration);
    }
    _rest = _rest.value_or(object.LocalScale());
    object.SetLocalScale(*_rest);
    // Scale multiplies the rest value, so 2 by 1.5 gives 3, while a punch takes the same field as
    // an offset.
    return kind == Kind::Scale ? tween::Scale(object, *_rest * by, duration) : tween::PunchScale(object, by, duration);
}

void TweenPath::Describe(Type<TweenPath>& type) {
    type.Base<AuthoredTween>().Field("waypoints", &TweenPath::waypoints).Field("closed", &TweenPath::closed);
}

Tween TweenPath::Build() {
    _start = _start.value_or(Object().LocalPosition());
    Object().SetLocalPosition(*_start);
    std::vector<Vec3> offsets = waypoints;
    // Waypoints are offsets from the start, so a zero offset leads back to it. It goes into the
    // copy, or every build would add another.
    if (closed) offsets.emplace_back(0);
    return tween::LocalPath(Object(), std::move(offsets), duration).Relative();
}

}  // namespace engine
