/*
 * Provides a lane with ground, dummies that record hits and a way to fire a shot by name. The
 * fixture's constructor spawns the services and the ground. A test then places targets, shoots
 * from the shared muzzle point, steps time and reads what each dummy recorded.
 */
#pragma once

#include <fmt/core.h>

#include "game/combat/projectiles/hit_receiver.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "tests/support/game_fixture.h"

namespace game {

/// A target that notes what hits it.
class Dummy : public Component, public IHitReceiver {
public:
    // A hit without a sender counts as a tick of damage over time, so the two lists never mix.
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override { (sender ? hits : ticks).push_back(value); }
    bool CanReceiveHit() const override { return alive; }
    bool StoresShots() const override { return isMagazine; }
    bool MultipliesShots() const override { return isMultiplier; }

    std::vector<float> hits;   ///< From shots.
    std::vector<float> ticks;  ///< From damage over time.
    bool alive = true;
    bool isMagazine = false;
    bool isMultiplier = false;
};

/// A bare lane to stand dummies on and shoot along.
class FiringRangeTest : public GameTest {
protected:
    // One unit up is the middle of a target, whose collider reaches from 0 to 2.
    static constexpr Vec3 Muzzle{0, 1, 0};

    FiringRangeTest() {
        Spawn("services/framework");
        Spawn("services/assets");
        // The box is 1 high and centred at -0.5, so the surface lies at height 0.
        Spawn(
            R"({ "layer": "Ground", "components": { "BoxCollider": { "size": [40, 1, 200], "center": [0, -0.5, 80] } } })");
    }

    /// Two units high and a little over one wide.
    Ref<Dummy> Target(float x, float z) {
        return Spawn(fmt::format(R"({{ "position": [{}, 0, {}], "components": {{
                         "BoxCollider": {{ "isTrigger": true, "size": [1.2, 2, 0.4], "center": [0, 1, 0] }},
                         "DotTargetBehaviour": {{}}, "DecalTarget": {{}} }} }})",
                                 x, z))
            ->Add<Dummy>();
    }

    // The effect of specialStat depends on the shot: 4 makes "multi" release four, while 3 lets a
    // "rocket" reach a neighbour 2 units away.
    Ref<ProjectileBehaviour> Shoot(const std::string& shot, int damage, float specialStat = 0, float range = 30) {
        const auto projectile = Template<ProjectileBehaviour>{"shots/" + shot}.Instantiate(Muzzle, Quat{});
        projectile->Launch(axis::Forward, damage, range, 1, specialStat);
        return projectile;
    }

    static std::vector<Ref<ProjectileBehaviour>> Shots() { return World::FindAll<ProjectileBehaviour>(); }
};

}  // namespace game
