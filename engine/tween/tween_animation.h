#pragma once

#include <optional>
#include <vector>

#include "engine/assets/bound_action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A tween of its own object that is authored in content. It rests while the component is disabled.
class AuthoredTween : public Component {
public:
    static void Describe(Type<AuthoredTween>& type);

    /// Goes on after a pause, and starts again after the end.
    void Play();
    /// Puts back what the tween changed, and plays it from the start.
    void Restart();
    void Pause();
    /// Ends it where it is.
    void Kill();
    bool IsPlaying() const { return _tween.IsPlaying(); }

    bool autoPlay = true;  ///< Plays just before the component's first frame.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1 is endless.
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    BoundAction onPlay;
    BoundAction onComplete;

protected:
    /// Makes the tween, from the placement that the object had when it was first played.
    virtual Tween Build() = 0;
    bool WasKilled() const { return _killed; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Tween _tween;
    bool _resumeOnEnable = false;
    bool _killed = false;
};

/// Moves, turns, scales or punches its object in its parent's space: idle bobbing, spinning and pulsing.
class TweenAnimation : public AuthoredTween {
public:
    ENGINE_MEMBER_ENUM(Kind, Move, Rotate, Scale, Punch);

    static void Describe(Type<TweenAnimation>& type);

    Kind kind = Kind::Scale;
    /// The offset of a move, the degrees of a turn about its own axes, the factor of a scale, the swing of a punch.
    Vec3 by{0};

private:
    Tween Build() override;

    std::optional<Vec3> _rest;
    std::optional<Quat> _restRotation;
};

/// Moves its object through waypoints, in straight lines.
class TweenPath : public AuthoredTween {
public:
    static void Describe(Type<TweenPath>& type);

    /// False without waypoints, and from a `Kill` until it is played again.
    bool HasTween() const { return !waypoints.empty() && !WasKilled(); }

    std::vector<Vec3> waypoints;  ///< Offsets from where the object starts, in its parent's space.
    bool closed = false;          ///< Ends by going back to the start.

private:
    Tween Build() override;

    std::optional<Vec3> _start;
};

}  // namespace engine
