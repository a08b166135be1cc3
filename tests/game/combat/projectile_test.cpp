/*
 * Checks how shots fly, hit, pass on damage and end. Most tests place dummies, launch a shot by
 * name, step time and read the hits, which hold the damage of each contact in order. A reference
 * to a shot turns false once its object is destroyed, and some tests wait for that. Burning is
 * applied directly to a dummy's component, without a shot, and so is read from its ticks.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/projectiles/dot_target_behaviour.h"
#include "game/combat/projectiles/water_pushback_behaviour.h"
#include "tests/game/combat/firing_range.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

class ProjectileTest : public FiringRangeTest {
protected:
    /// Unlike the game's bullets, it stays after its contact.
    Ref<ProjectileBehaviour> ShootSlug(float range) {
        const auto slug = Spawn<ProjectileBehaviour>(R"({ "extends": "shots/bullet", "position": [0, 1, 0],
            "components": { "ProjectileBehaviour": { "disappearOnContact": false } } })");
        slug->Launch(axis::Forward, 7, range);
        return slug;
    }
};

TEST_F(ProjectileTest, AShotHitsOnceThroughAChildColliderAndBouncesBack) {
    // The collider is on a child and the receiver on the parent, so the hit has to find its way
    // up. The target behind begins at 5.1, just 0.05 past the child's far side, yet the spent shot
    // must not hurt it.
    const auto parent = Spawn(R"({ "position": [0, 0, 5], "children": [
        { "components": { "BoxCollider": { "isTrigger": true, "size": [2, 4, 0.1] } } } ] })")
                            ->Add<Dummy>();
    const auto behind = Target(0, 5.3f);
    const auto slug = ShootSlug(30);

    ASSERT_TRUE(StepUntil([&] { return !slug->CanDoDamage(); }));
    EXPECT_LT(slug->GetRigidbody()->Velocity().z, 0);
    ASSERT_TRUE(StepUntil([&] { return !slug; }));
    EXPECT_THAT(parent->hits, ElementsAre(7));
    EXPECT_THAT(behind->hits, IsEmpty());
}

TEST_F(ProjectileTest, AtItsRangeAShotDropsComesToRestAndSinks) {
    const auto outOfReach = Target(0, 40);
    const auto slug = ShootSlug(10);
    // The change from trigger to solid marks the start of the drop, with the shot still at its
    // launch height.
    ASSERT_TRUE(StepUntil([&] { return !slug->GetCollider()->IsTrigger(); }));
    EXPECT_NEAR(slug->Object().Position().z, 10.5f, 1);
    EXPECT_FLOAT_EQ(slug->Object().Position().y, 1);

    // A kinematic body is not held up by the ground, so it can sink through it.
    ASSERT_TRUE(StepUntil([&] { return slug->GetRigidbody()->IsKinematic(); }));
    EXPECT_GT(slug->Object().Position().y, 0);
    StepSeconds(1.9);
    EXPECT_LT(slug->Object().Position().y, -0.5f);
    StepSeconds(0.2);
    EXPECT_FALSE(slug);
    EXPECT_THAT(outOfReach->hits, IsEmpty());
}

TEST_F(ProjectileTest, EveryShotThatMissesIsSoonGone) {
    for (const char* kind :
         {"bullet", "rocket", "nuke", "axe", "piercing", "lightning", "arrow", "guided", "shotgun"}) {
        Shoot(kind, 5, 2, 15);
        float furthest = 0;
        EXPECT_TRUE(StepUntil(
            [&] {
                // The furthest point is noted on each step, since no shot is left to measure at
                // the end.
                for (const auto& shot : Shots()) furthest = std::max(furthest, shot->Object().Position().z);
                return Shots().empty();
            },
            6))
            << kind;
        EXPECT_LT(furthest, 50) << kind;
    }
}

// With a value of 3 the blast reaches the neighbour 2 units away but not the one at 6. The player
// is just as near, so the tag alone spares it. With 0 the struck target is still hit, and its 9
// and 4 show a single hit from each rocket.
TEST_F(ProjectileTest, ABlastSparesThePlayerButNeverWhatItStruck) {
    const auto struck = Target(0, 6), near = Target(2, 6), far = Target(6, 6), player = Target(-2, 6);
    player->Object().SetTag("Player");
    Shoot("rocket", 9, 3);
    StepSeconds(1);
    Shoot("rocket", 4, 0);
    StepSeconds(1);
    EXPECT_THAT(struck->hits, ElementsAre(9, 4));
    EXPECT_THAT(near->hits, ElementsAre(9));
    EXPECT_THAT(far->hits, IsEmpty());
    EXPECT_THAT(player->hits, IsEmpty());
}

TEST_F(ProjectileTest, DamageOverTimeIsRefreshedAndAlwaysEnds) {
    const auto refreshed = Target(0, 5), dying = Target(2, 5), noInterval = Target(4, 5), noDuration = Target(6, 5);
    const auto burn = [](Ref<Dummy> dummy, float duration, float damage, float interval) {
        dummy->Object().Get<DotTargetBehaviour>()->ApplyDot(duration, damage, interval, Vfx::BurningFlame);
    };
    burn(refreshed, 3, 1, 1);
    burn(dying, 10, 1, 1);
    burn(noInterval, 1, 1, 0);
    burn(noDuration, 0, 1, 1);
    StepSeconds(2.5);
    burn(refreshed, 3, 2, 1);
    dying->alive = false;
    StepSeconds(5);

    // Two ticks of 1 come before the refresh at 2.5 seconds, which replaces the damage and starts
    // three new seconds, for three ticks of 2.
    EXPECT_THAT(refreshed->ticks, ElementsAre(1, 1, 2, 2, 2));
    // The third tick falls after the dummy is marked dead at 2.5 seconds, and it is the last.
    EXPECT_THAT(dying->ticks, SizeIs(3));
    // An interval of 0 is treated as 0.1, which makes ten ticks in the one second.
    EXPECT_THAT(noInterval->ticks, SizeIs(10));
    EXPECT_THAT(noDuration->ticks, IsEmpty());
    for (const auto& effect : World::FindAll<ParticleVfxBehaviour>())
        EXPECT_FALSE(effect->ParticleSystem().IsPlaying());
}

TEST_F(ProjectileTest, AFlameFollowsItsVictimAndGoesOutWithIt) {
    const auto victim = Target(0, 5);
    // A duration of 60 rules out that the flame goes out merely because its time is up.
    victim->Object().Get<DotTargetBehaviour>()->ApplyDot(60, 1, 1, Vfx::BurningFlame);
    const auto flame = World::Find<ParticleVfxBehaviour>();
    victim->Object().Move({3, 0, 0});
    Step(3);
    EXPECT_EQ(flame->Object().Position(), victim->Object().Position());

    victim->Object().Destroy();
    EXPECT_TRUE(StepUntil([&] { return !flame->ParticleSystem().IsPlaying(); }, 2));
}

TEST_F(ProjectileTest, CarriersPlaceTheirShots) {
    const auto released = [&](const char* carrier, int damage, float value, float (*measure)(ProjectileBehaviour&)) {
        const auto shot = Shoot(carrier, damage, value);
        std::vector<float> values;
        // Values are read before time is stepped, while the shots are still where the carrier put
        // them.
        for (const auto& other : Shots()) {
            if (other != shot) values.push_back(measure(*other));
            other->Object().Destroy();
        }
        // This step clears away the destroyed shots, so that the next carrier is not credited with
        // them.
        Step();
        return values;
    };
    const auto x = [](ProjectileBehaviour& shot) { return shot.Object().Position().x; };
    // DeltaAngle gives a signed angle, so 351 degrees reads as -9.
    const auto yaw = [](ProjectileBehaviour& shot) { return DeltaAngle(0, shot.Object().EulerAngles().y); };
    const auto damage = [](ProjectileBehaviour& shot) { return float(shot.Damage()); };
    const auto near = [](float value) { return FloatNear(value, 0.01f); };

    // Counting from 0, shot i stands i times 0.36 from the middle, on alternating sides.
    EXPECT_THAT(released("multi", 1, 4, x), ElementsAre(near(0), near(-0.36f), near(0.72f), near(-1.08f)));
    EXPECT_THAT(released("multi", 1, 2.5f, x), SizeIs(3));
    EXPECT_THAT(released("multi", 1, 0, x), IsEmpty());
    EXPECT_THAT(released("spread", 1, 3, yaw), ElementsAre(near(-9), near(0), near(9)));
    EXPECT_THAT(released("spread", 1, 1, yaw), ElementsAre(near(0)));
    // Five pellets share the damage, rounded down but at least 1: 14 / 5 gives 2 and 3 / 5 gives
    // 1.
    EXPECT_THAT(released("shotgun", 14, 0, damage), ElementsAre(2, 2, 2, 2, 2));
    EXPECT_THAT(released("shotgun", 3, 0, damage), ElementsAre(1, 1, 1, 1, 1));
}

// The dead dummy and the player are each 2 units from the first target, nearer than the next at
// about 4.1, so it is not distance that spares them. The distant one is 14 units beyond the next.
TEST_F(ProjectileTest, AChainSkipsTheDeadThePlayerAndWhatIsOutOfReach) {
    const auto first = Target(0, 5), dead = Target(-2, 5), player = Target(0, 7), next = Target(4, 6);
    const auto distant = Target(4, 20);
    dead->alive = false;
    player->Object().SetTag("Player");
    const auto bolt = Shoot("lightning", 3, 5);

    ASSERT_TRUE(StepUntil([&] { return !bolt; }, 1));
    for (const auto& struck : {first, next}) EXPECT_THAT(struck->hits, ElementsAre(3));
    for (const auto& spared : {dead, player, distant}) EXPECT_THAT(spared->hits, IsEmpty());
}

TEST_F(ProjectileTest, AMissileSeeksTheNearestLivingTargetAndFliesOnWhenThatGoes) {
    // The dead dummy is the closest of all and must be passed over.
    const auto dead = Target(-2, 6), nearest = Target(3, 12), further = Target(-1, 18);
    dead->alive = false;
    Shoot("guided", 5);
    StepSeconds(1.5);
    EXPECT_THAT(nearest->hits, ElementsAre(5));
    EXPECT_THAT(further->hits, IsEmpty());

    const auto missile = Shoot("guided", 5);
    // With both living targets gone right after launch, the missile must stay armed and keep
    // moving.
    nearest->Object().Destroy();
    further->Object().Destroy();
    StepSeconds(0.8);
    EXPECT_TRUE(missile->CanDoDamage());
    EXPECT_GT(missile->Object().Position().z, 15);
}

TEST_F(ProjectileTest, AnAxeStaysInItsVictimAndABulletHoleFades) {
    const auto victim = Target(0, 5);
    const auto axe = Shoot("axe", 4, 0.5f);
    Shoot("piercing", 4, 1);
    StepSeconds(1);
    EXPECT_TRUE(victim->Object().Find("BulletHole"));
    StepSeconds(6);
    EXPECT_FALSE(victim->Object().Find("BulletHole"));

    victim->Object().Move({2, 0, 0});
    Step(3);
    // The axe sits at the victim's front, 0.2 before its centre at 5, and has moved 2 sideways
    // with it.
    EXPECT_NEAR(Distance(axe->Object().Position(), {2, 1, 4.8f}), 0, 0.1f);
    EXPECT_THAT(victim->hits, ElementsAre(4, 4));
}

// Seven shots hit, but the push of 1 unit stops after the fifth, so the object ends 5 further on.
TEST_F(ProjectileTest, WaterPushesEachObjectFiveTimes) {
    const auto distancePushed = [&](Ref<Dummy> hit, Ref<SceneObject> watched) {
        const float start = watched->Position().z;
        for (int i = 0; i < 7; ++i) {
            Shoot("water", 1, 4);
            StepSeconds(1);
        }
        const float distance = watched->Position().z - start;
        hit->Object().Destroy();
        Step();
        return distance;
    };

    // The second may take the place of the first in memory.
    for (int i = 0; i < 2; ++i) {
        // A count left over from the first target would keep the second from moving its full 5.
        const auto target = Target(0, 3);
        EXPECT_FLOAT_EQ(distancePushed(target, target->Object()), 5);
    }

    const auto yearGate = Target(0, 3);
    yearGate->Object().SetLayer(Layer::Named("YearGate"));
    EXPECT_FLOAT_EQ(distancePushed(yearGate, yearGate->Object()), 0);

    // The shot strikes the child, but actualTarget names the parent as the object to move.
    const auto whole = Spawn(R"({ "position": [0, 0, 3], "children": [{ "components": {
        "BoxCollider": { "isTrigger": true, "size": [1, 4, 1] }, "WaterPushbackBehaviour": { "actualTarget": ".." } } }] })");
    EXPECT_FLOAT_EQ(distancePushed(whole->Child(0).Add<Dummy>(), whole), 5);
}

}  // namespace
}  // namespace game
