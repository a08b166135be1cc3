#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
class TweenPath;
class WaypointPath;
}  // namespace engine

namespace game {

class IHitReceiver;

/// While enabled, sends its object from where it stands through a path's waypoints, taken as world positions.
class PathMoverBehaviour : public Component {
public:
    ENGINE_MEMBER_ENUM(MoveMode, Speed, Duration);

    static void Describe(Type<PathMoverBehaviour>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }
    float PassTime() const;

    Ref<WaypointPath> path;
    MoveMode moveMode = MoveMode::Speed;
    float speed = 1;     ///< Units a second.
    float duration = 1;  ///< Seconds a pass.
    Ease ease = Ease::Linear;
    float delay = 0;
    bool looping = false;
    int loops = Tween::Forever;
    LoopType loopType = LoopType::Yoyo;

    Tween _tween;
};

/// Holds back the `TweenPath` of its object until that object is first hit.
class TweenPathMovementHandler : public Component {
public:
    static void Describe(Type<TweenPathMovementHandler>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFirstHit();

    bool waitUntilHit = true;

    Ref<TweenPath> _path;
    Ref<IHitReceiver> _receiver;  ///< Empty when there is nothing to wait for.
    bool _wasAutoPlay = false;
};

}  // namespace game
