#pragma once

#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A beam that is drawn as a line up to the first thing in its way.
class LaserProjectileBehaviour : public ContinuousProjectileBehaviour {
public:
    static void Describe(Type<LaserProjectileBehaviour>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override { DrawLine(); }

    void DrawLine();

    Ref<LineRenderer> laserLR;
};

}  // namespace game
