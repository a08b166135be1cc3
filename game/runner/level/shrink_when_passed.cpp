#include "game/runner/level/shrink_when_passed.h"

#include "engine/scene/world.h"
#include "game/runner/player/player_behaviour.h"

namespace game {

namespace {

constexpr float Clearance = 0.8f;  ///< World units behind the runner, where it can no longer be touched.
constexpr float ShrinkLength = 1.4f;

}  // namespace

void ShrinkWhenPassed::OnStart() {
    _fullScale = Object().LocalScale();
    _runner = World::Find<PlayerBehaviour>();
}

void ShrinkWhenPassed::OnFrame() {
    if (!_runner) return;
    const float behind = _runner->Object().Position().z - Object().Position().z;
    const float share = 1 - Clamp01((behind - Clearance) / ShrinkLength);
    if (share == _share) return;
    _share = share;
    Object().SetLocalScale(_fullScale * share);
}

}  // namespace game
