#pragma once

#include "game/prelude.h"

namespace game {

class PlayerBehaviour;

/// Shrinks something tall away once the runner is clear of it, before it can fill the camera that follows.
/// It grows back for a runner who is pushed back.
class ShrinkWhenPassed : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<PlayerBehaviour> _runner;
    float _share = 1;  ///< Of its full size.
    Vec3 _fullScale{1};
};

}  // namespace game
