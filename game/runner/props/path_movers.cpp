/*
 * Starts and holds back movement along paths. One component builds its own tween through a path's
 * waypoints whenever it is enabled, and kills it when disabled. The other controls a TweenPath
 * found on its object: if there is a hit to wait for, it pauses the path on creation, subscribes
 * on start and plays it at the first hit.
 */
#include "game/runner/props/path_movers.h"

#include <stdexcept>

#include "engine/camera/waypoint_path.h"
#include "engine/tween/tween_animation.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

void PathMoverBehaviour::Describe(Type<PathMoverBehaviour>& type) {
    type.Field("path", &PathMoverBehaviour::path, ".")
        .Field("moveMode", &PathMoverBehaviour::moveMode)
        .Field("speed", &PathMoverBehaviour::speed)
        .Field("duration", &PathMoverBehaviour::duration)
        .Field("ease", &PathMoverBehaviour::ease)
        .Field("delay", &PathMoverBehaviour::delay)
        .Field("looping", &PathMoverBehaviour::looping)
        .Field("loops", &PathMoverBehaviour::loops)
        .Field("loopType", &PathMoverBehaviour::loopType);
}

float PathMoverBehaviour::PassTime() const {
    switch (moveMode) {
        // A path 30 units long takes 6 seconds at a speed of 5.
        case MoveMode::Speed: return path->Length() / speed;
        case MoveMode::Duration: return duration;
    }
    throw std::out_of_range("no move mode " + EnumName(moveMode));
}

void PathMoverBehaviour::OnEnable() {
    _tween = tween::Path(Object(), path->waypoints, PassTime()).Ease(ease);
    if (delay > 0) _tween.Delay(delay);
    if (looping) _tween.Loops(loops, loopType);
}

void TweenPathMovementHandler::Describe(Type<TweenPathMovementHandler>& type) {
    type.Field("waitUntilHit", &TweenPathMovementHandler::waitUntilHit);
}

void TweenPathMovementHandler::OnCreate() {
    _path = Object().Get<TweenPath>();
    if (!_path || !_path->HasTween()) return;
    // Noted before autoPlay is cleared below, so that a path that would not have played by itself
    // stays paused after the hit too.
    _wasAutoPlay = _path->autoPlay;
    if (waitUntilHit) _receiver = Object().Get<IHitReceiver>();
    if (_receiver) _path->autoPlay = false;

    if (_path->autoPlay) {
        _path->Play();
    } else {
        _path->Pause();
    }
}

void TweenPathMovementHandler::OnStart() {
    if (_receiver) _receiver->HitReceived.Subscribe(this, &TweenPathMovementHandler::OnFirstHit);
}

void TweenPathMovementHandler::OnFirstHit() {
    // Later hits must not call for the path to play again.
    _receiver->HitReceived.Unsubscribe(this);
    if (_wasAutoPlay && _path->HasTween()) _path->Play();
}

}  // namespace game
