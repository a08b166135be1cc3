/*
 * Holds beams at a fixed muzzle, without a gun, and checks their reach, damage, push and lifetime.
 * Hold creates the beam below the muzzle, gives it its ability and steps one frame; a test then
 * calls Detect with a damage value and reads the hits that the targets recorded.
 */
#include "engine/particles/ribbon.h"
#include "engine/physics/collider.h"
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/shell/state/runner_config.h"
#include "tests/game/combat/firing_range.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class BeamTest : public FiringRangeTest {
protected:
    Ref<ContinuousProjectileBehaviour> Hold(AbilityType type) {
        const AbilityRef ability = MakeAbility(type);
        // The cast works only for abilities whose bullet prefab is a beam, so Hold must not be
        // used with others.
        const auto beam = ability->AbilityStats().BulletPrefab.Instantiate(muzzle).As<ContinuousProjectileBehaviour>();
        beam->SetAbilityData(ability);
        Step();
        return beam;
    }

    const Ref<SceneObject> muzzle = Spawn(R"({ "position": [0, 1, 0] })");
};

TEST_F(BeamTest, ALaserEndsAtTheFirstTargetAndKeepsItsSize) {
    const auto front = Target(0, 5), back = Target(0, 8);
    const auto laser = Hold(AbilityType::Laser);
    // The muzzle is the laser's parent, yet the laser has to keep a world scale of 1.
    muzzle->SetLocalScale(2);
    Step();
    EXPECT_THAT(laser->Object().Scale(), IsAt(1, 1, 1));
    // The points of the line are local, so the last is converted to world space. It ends just
    // short of the centre of the front target at z = 5.
    EXPECT_NEAR(laser->Object().ToWorld(laser->Object().Get<LineRenderer>()->positions.back()).z, 4.8f, 0.01f);

    laser->Detect(3);
    // The second call leaves the front target out, so the damage of 4 passes on to the one behind
    // it.
    laser->Detect(4, {front->Object().Get<Collider>()});
    EXPECT_THAT(front->hits, ElementsAre(3));
    EXPECT_THAT(back->hits, ElementsAre(4));
}

TEST_F(BeamTest, AStreamStopsAtAMagazineWithoutPushingItAndGrowsBack) {
    const auto magazine = Target(0, 4);
    magazine->isMagazine = true;
    const auto stream = Hold(AbilityType::Water);
    const auto water = stream->Object().Find("Stream");
    stream->Detect(2);
    StepSeconds(1);
    EXPECT_THAT(magazine->hits, ElementsAre(2));
    EXPECT_THAT(magazine->Object().Position(), IsAt(0, 0, 4));
    // The blocked stream is shortened to 0.41 of its length, and grows back to 1 within 0.2
    // seconds once the magazine is gone.
    EXPECT_NEAR(water->LocalScale().z, 0.41f, 0.01f);

    magazine->Object().Destroy();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(water->LocalScale().z, 1);
}

TEST_F(BeamTest, ABranchCarriesTheDamageAndThePushOn) {
    const auto target = Target(3, 4);
    const auto stream = Hold(AbilityType::Water);
    stream->Detect(6);
    // The target stands at x = 3, in line with the branch and not with the stream. The branch
    // takes its damage of 6 from the Detect call on the stream.
    const auto branch = stream->Branch({3, 1, 0}, Quat{}, {});
    branch->Detect(branch->Damage());
    StepSeconds(1);
    EXPECT_THAT(target->hits, ElementsAre(6));
    EXPECT_GT(target->Object().Position().z, 4.5f);
}

TEST_F(BeamTest, CirclingSawsCutAllButAMultiplier) {
    const auto ring = Hold(AbilityType::SawBlade);
    ring->Detect(5);
    // Placed after Detect, so the hits come from the saws as they circle, with the damage that the
    // ring was given before.
    const auto beside = Target(2, 0), multiplier = Target(-2, 0);
    multiplier->isMultiplier = true;
    StepSeconds(2);
    EXPECT_THAT(beside->hits, testing::AllOf(Not(IsEmpty()), Each(5)));
    EXPECT_THAT(multiplier->hits, IsEmpty());
}

TEST_F(BeamTest, OnlyTheSawsOutlastTheAbilityChoice) {
    const auto laser = Hold(AbilityType::Laser), stream = Hold(AbilityType::Water), ring = Hold(AbilityType::SawBlade);
    // Starting a choice ends the laser and the stream by the next frame, while the ring stays.
    RunnerConfig::ActivateAbilitySelection(1);
    Step();
    EXPECT_FALSE(laser);
    EXPECT_FALSE(stream);
    EXPECT_TRUE(ring);
}

}  // namespace
}  // namespace game
