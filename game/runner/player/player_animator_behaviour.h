#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

/// The cues for a runner with a body. The guns float, so none of them has anything to play.
class PlayerAnimatorBehaviour : public Component {
public:
    static constexpr const char* IdleAnimName = "idle";
    static constexpr const char* WalkAnimName = "walk";
    static constexpr const char* TurnAnimName = "turn";
    static constexpr const char* TurnShortAnimName = "turnShort";
    static constexpr const char* CollectAnimName = "collect";

    static void Describe(Type<PlayerAnimatorBehaviour>& type) {
        type.Field("animator", &PlayerAnimatorBehaviour::animator);
    }

    void Idle() {}
    void Walk() {}
    void Turn() {}
    void TurnSlap() {}
    void Collect() {}

private:
    Ref<Animator> animator;
};

}  // namespace game
