/*
 * Places the runner in front of a turret and records each hit on the gate behind it, to see how
 * shots and beams pass through the barrels. SetUp does the approach, and the tests then fire, beam
 * or run on.
 */
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/gates/shot_multiplier_behaviour.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

/// The runner stands before a turret of three barrels, with a gate behind it.
class ShotMultiplierTest : public LaneTest {
protected:
    void SetUp() override {
        StartRun(R"({ "extends": "sections/multiplier_row", "with": { "z": 16, "side": -1 } })", -2);
        // Shooting stops before the approach, so no stray bullet adds to `hits`.
        player->ToggleShooting(false);
        turret = First<ShotMultiplierBehaviour>();
        RunTo(9);
        Stand(false);
        First<GateBehaviour>()->HitReceived.Subscribe(this, [this](float damage) { hits.push_back(damage); });
    }

    // Counts the beams that hang below the turret in the scene, one for each barrel while a beam
    // touches it.
    std::size_t Branches() const { return turret->Object().GetAllInChildren<ContinuousProjectileBehaviour>().size(); }

    Ref<ShotMultiplierBehaviour> turret;
    std::vector<float> hits;
};

TEST_F(ShotMultiplierTest, OneShotBecomesOneForEachBarrel) {
    player->CurrentWeapon()->Fire();
    StepSeconds(1);
    const float damage = player->CurrentWeapon()->Damage();
    // ElementsAre also fixes the count: three hits, each with the full damage and not a third of
    // it.
    EXPECT_THAT(hits, testing::ElementsAre(damage, damage, damage));
}

TEST_F(ShotMultiplierTest, ABeamGoesOnFromEachBarrelWithItsDamageWhileItTouches) {
    Equip(AbilityType::Laser);
    Stand(true);
    ASSERT_TRUE(StepUntil([this] { return Branches() == 3; }, 30));
    StepSeconds(0.6);
    // Hits from the time the beam was building up are dropped, so the next 0.6 seconds alone must
    // bring at least six, or two for each barrel.
    hits.clear();
    StepSeconds(0.6);
    EXPECT_GE(hits.size(), 6u);
    EXPECT_THAT(hits, testing::Each(testing::Gt(0)));

    Stand(false);
    StepSeconds(0.6);
    EXPECT_EQ(Branches(), 0u);
}

TEST_F(ShotMultiplierTest, TheRunnerKnocksItAway) {
    player->ToggleMovement(true);
    RunTo(19);
    // The turret is switched off and not destroyed, so the reference can still be read.
    EXPECT_FALSE(turret->Object().IsActive());
}

}  // namespace
}  // namespace game
