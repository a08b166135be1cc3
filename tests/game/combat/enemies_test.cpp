/*
 * Puts each kind of enemy on a lane with a real player and checks firing, walking, armour, blows,
 * death and ragdoll. Meet starts a run towards one character with the player's gun held, and
 * records each reported death. The tests move the run on with RunTo, Stand and StepUntil, and
 * mostly do damage by calling ReceiveHit. The outcome is read from health, bonus years, money,
 * animation states and the positions of bodies.
 */
#include "engine/physics/rigidbody.h"
#include "game/combat/enemies/body/character_animation_behaviour.h"
#include "game/combat/enemies/body/ragdoll_helper.h"
#include "game/combat/enemies/enemy_behaviour.h"
#include "game/combat/enemies/enemy_boss_behaviour.h"
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_lane_fixture.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using testing::ElementsAre;

class EnemiesTest : public LaneTest {
protected:
    /// A run down the middle of the lane with the gun held, towards one character.
    template <class T = EnemyBehaviour>
    Ref<T> Meet(const std::string& kind, float x, float z, const std::string& parameters = "") {
        // The parameters are pasted into the "with" object as they are, so they have to be written
        // as JSON members; an empty string gives an empty object. Doubled braces come out as
        // single ones.
        StartRun(fmt::format(R"({{ "extends": "enemies/{}", "with": {{ {} }}, "position": [{}, 0, {}] }})", kind,
                             parameters, x, z));
        // Keeps the player's own shots out of the test, so damage to the enemy comes from the
        // test's calls. A test that needs the gun switches it on again.
        player->ToggleShooting(false);
        EnemyBehaviour::EnemyDied.Subscribe(this, [this](bool isArmored) { deaths.push_back(isArmored); });
        return First<T>();
    }

    // Looks at the first weapon, so the enemy must have at least one.
    static bool IsFiring(const EnemyBehaviour& enemy) { return enemy.Weapons().front()->IsFiring(); }
    static bool Shows(const Component& character, std::string_view path) {
        return character.Object().Find(path)->IsActive();
    }
    float PlayerZ() const { return player->Object().Position().z; }

    // One entry for each reported death, true when the enemy was an armoured one.
    std::vector<bool> deaths;
};

TEST_F(EnemiesTest, ASentryFiresFromWhenThePlayerComesNearUntilItHasPassed) {
    const auto sentry = Meet("sentry", 2.5f, 40);
    // The sentry stands at z = 40. It is quiet with the player 24 units away, fires at 21 and
    // stops once the player is past it.
    RunTo(16);
    EXPECT_FALSE(IsFiring(*sentry));
    RunTo(19);
    EXPECT_TRUE(IsFiring(*sentry));
    RunTo(41);
    EXPECT_FALSE(IsFiring(*sentry));

    // A hit normally alerts an enemy, but not one that the player has already passed.
    sentry->ReceiveHit(1, {});
    EXPECT_FALSE(IsFiring(*sentry));
    EXPECT_THAT(sentry->Object().Position(), IsAt(2.5f, 0, 40));
}

TEST_F(EnemiesTest, AHitAlertsAnEnemyFromAfarAndTakesOnlyWholePoints) {
    const auto sentry = Meet("sentry", 2.5f, 60);
    // The hits add up on one sentry with 20 health. 0.9 holds no whole point, -5 must not heal,
    // and 7.9 counts as 7, which leaves 13.
    for (const auto& [damage, left] : {std::pair{0.9f, 20}, {-5.f, 20}, {7.9f, 13}}) {
        sentry->ReceiveHit(damage, {});
        EXPECT_EQ(sentry->Health(), left) << damage;
    }
    EXPECT_EQ(TextOf(*sentry, "Label"), "13");
    // At z = 60 the sentry is well beyond the distance at which it opens fire by itself, so the
    // hits have alerted it.
    EXPECT_TRUE(IsFiring(*sentry));
}

TEST_F(EnemiesTest, AWalkerMarchesUpWithItsHandsOnItsGunAndItsShotsCostYearsAndMoney) {
    const auto walker = Meet("walker", 0, 40, R"("damage": 15)");
    YearItemData::SetBonusYears(100);
    PlayerData::AddMoney(500);
    const int money = PlayerData::PlayerMoney();

    // Waits for the first shot that lands. It takes its damage of 15 from the 100 bonus years and
    // some money as well.
    ASSERT_TRUE(StepUntil([] { return YearItemData::BonusYears() != 100; }));

    EXPECT_EQ(YearItemData::BonusYears(), 85);
    EXPECT_LT(PlayerData::PlayerMoney(), money);
    EXPECT_LT(walker->Object().Position().z, 39);
    EXPECT_NEAR(walker->Object().Position().x, 0, 0.01f);
    EXPECT_EQ(walker->Animation().GetAnimator()->CurrentState(), "Walk");
    const RangedWeaponBehaviour& gun = *walker->Weapons().front();
    // The hand has to follow the grip of the gun while the walk animation plays.
    EXPECT_THAT(walker->Object().Find("RightHand")->Position(), IsNearPoint(gun.RightHandPoint()->Position(), 0.1f));
}

TEST_F(EnemiesTest, APatrolWaitsForAHitAndThenGoesToAndFroWithoutTurning) {
    const auto patroller = Meet("patroller", -2, 60, R"("across": 4, "waits": true)");
    const SceneObject& body = patroller->Object();
    Stand(false);
    StepSeconds(1);
    EXPECT_THAT(body.Position(), IsAt(-2, 0, 60));

    patroller->ReceiveHit(1, {});
    // The patrol starts at x = -2 and spans 4, so it turns back at 2 and at -2. It keeps facing
    // along -z, which is why the state is "Strafe" and not a walk.
    for (const float x : {2.f, -2.f, 2.f}) {
        ASSERT_TRUE(StepUntil([&] { return Distance(body.Position(), Vec3{x, 0, 60}) < 0.05f; })) << x;
        EXPECT_THAT(body.Forward(), IsAt(0, 0, -1));
    }
    EXPECT_EQ(patroller->Animation().GetAnimator()->CurrentState(), "Strafe");
}

TEST_F(EnemiesTest, AnEnemyThatIsShotDeadLeavesMoneyToCollect) {
    // With a damage of 0 the sentry cannot hurt the player, who has to come close and shoot it.
    const auto sentry = Meet("sentry", 0, 30, R"("health": 8, "money": 3, "damage": 0)");
    int collected = 0;
    CollectibleMoneyBehaviour::Collected.Subscribe(this, [&] { ++collected; });
    player->ToggleShooting(true);

    ASSERT_TRUE(StepUntil([&] { return sentry->IsDead(); }));
    EXPECT_FALSE(IsFiring(*sentry));
    EXPECT_FALSE(Shows(*sentry, "HealthBubble/Container"));
    // A hit on a dead enemy must not report a second death, so the list below has one entry.
    sentry->ReceiveHit(100, {});
    // The sentry died at z = 30, so running on to 35 takes the player through all three pieces of
    // money.
    RunTo(35);

    EXPECT_THAT(deaths, ElementsAre(false));
    EXPECT_EQ(collected, 3);
}

TEST_F(EnemiesTest, EveryKindFallsInOnePieceOnTheLaneAndSinksAwayAfterThreeSeconds) {
    // Places the six kinds 15 units apart, from z = 40 for the sentry to z = 115 for the boss.
    StartRun(R"({ "repeat": ["sentry", "walker", "patroller", "armored", "brawler", "boss"], "name": "=item",
                  "extends": "enemies/${item}", "position": [0, 0, "=40 + i * 15"] })");
    Stand(false);
    const auto characters = All<CharacterBehaviour>();
    for (const auto& character : characters) character->ReceiveHit(1, {});
    StepSeconds(1);

    for (const auto& character : characters) {
        SCOPED_TRACE(character->Object().Name());
        const RagdollHelper& ragdoll = *character->Animation().GetRagdollHelper();
        const SceneObject& hips = ragdoll.ForceRigidbody()->Object();
        // Taken before the killing blow, as the measure for how far the body falls and how far its
        // limbs may spread.
        const Vec3 standing = hips.Position();
        while (!character->IsDead()) character->ReceiveHit(1000, {});

        // At 60 frames a second these frames and the second after them make about 2.9 seconds,
        // just before the body goes. The last 0.2 seconds lead past the third second.
        for (int frame = 0; frame < 115; ++frame) {
            Step();
            for (const auto& limb : ragdoll.Rigidbodies()) {
                // Checked in each frame and not just at the end, so a limb that sinks through the
                // lane or flies off for a moment is noticed too.
                ASSERT_GT(limb->Position().y, -0.05f) << limb->Path();
                ASSERT_LT(Distance(limb->Position(), hips.Position()), standing.y * 8) << limb->Path();
            }
        }
        // The body has to be thrown away from the player, by more than 1 unit but less than 8.
        EXPECT_GT(hips.Position().z, standing.z + 1);
        EXPECT_LT(hips.Position().z, standing.z + 8);
        EXPECT_LT(character->Object().Find("Head")->Position().y, standing.y);

        StepSeconds(1);
        // The hips belong to the character, so it has to be there still before they are read.
        ASSERT_TRUE(character);
        EXPECT_LT(hips.Position().y, 0.1f);
        StepSeconds(0.2);
        EXPECT_FALSE(character);
    }
}

TEST_F(EnemiesTest, ArmourTakesTheHitsFirstAndComesOffInPieces) {
    const auto enemy = Meet("armored", 0, 60, R"("health": 100)");
    Stand(false);
    const auto helmet = enemy->Object().Find("Helmet");
    // Counts the pieces that are still found below the enemy. A piece that has come off has left
    // that hierarchy.
    const auto worn = [&] {
        int count = 0;
        for (const auto piece : {"LeftPauldron", "RightPauldron", "Helmet", "Breastplate"}) {
            count += bool(enemy->Object().Find(piece));
        }
        return count;
    };

    // The damage adds up: 29 takes no piece off, 30 takes two, and the large hit takes the rest.
    // What the last hit has left over does not reach the health, which is still 100.
    for (const auto& [damage, pieces] : {std::pair{29.f, 4}, {1.f, 2}, {500.f, 0}}) {
        EXPECT_FALSE(Shows(*enemy, "HealthBubble/Container"));
        enemy->ReceiveHit(damage, {});
        EXPECT_EQ(worn(), pieces) << damage;
    }
    EXPECT_EQ(enemy->Health(), 100);
    EXPECT_TRUE(Shows(*enemy, "HealthBubble/Container"));
    EXPECT_FALSE(Shows(*enemy, "ArmorBar/Content"));

    enemy->ReceiveHit(100, {});
    EXPECT_THAT(deaths, ElementsAre(true));
    StepSeconds(4);
    // The helmet is moved to the level and not destroyed, so it is still there after the enemy has
    // died, and has fallen to the ground.
    EXPECT_EQ(helmet->Parent(), SceneController::LevelRoot());
    EXPECT_LT(helmet->Position().y, 1);
}

TEST_F(EnemiesTest, ABrawlerKnocksThePlayerBackUntilItIsSteeredRound) {
    Meet("brawler", 0, 20, R"("damage": 30)");
    YearItemData::SetBonusYears(100);

    // Each blow takes 30 years and throws the player back more than 7.5 units within a second. The
    // player then runs into the brawler again, until the test steers aside.
    for (const int years : {70, 40}) {
        ASSERT_TRUE(StepUntil([years] { return YearItemData::BonusYears() == years; })) << years;
        const float struckAt = PlayerZ();
        EXPECT_TRUE(StepUntil([&] { return PlayerZ() < struckAt - 7.5f; }, 1));
    }
    SteerTo(2);
    // The brawler stands at z = 20, so at 24 the player is past it, and the years must still be
    // 40.
    RunTo(24);
    EXPECT_EQ(YearItemData::BonusYears(), 40);
}

TEST_F(EnemiesTest, TheBossWalksUpStrikesASecondLaterAndIsNoDefeatedEnemy) {
    const auto boss = Meet<EnemyBossBehaviour>("boss", 0, 20, R"("damage": 30)");
    Stand(false);
    YearItemData::SetBonusYears(100);
    std::vector<double> times;
    // Each handler listens just once, so there are two times, first the start of the attack and
    // then the strike.
    boss->AttackingStarted.Once(this, [&] { times.push_back(Time::Now()); });
    boss->Attacked.Once(this, [&] { times.push_back(Time::Now()); });

    boss->StartAttackSequence(player->Object());
    ASSERT_TRUE(StepUntil([] { return YearItemData::BonusYears() == 70; }));

    ASSERT_EQ(times.size(), 2);
    EXPECT_NEAR(times[1] - times[0], 1, 0.05);
    boss->ReceiveHit(1000, {});
    EXPECT_TRUE(boss->IsDead());
    // The death of the boss is not reported through EnemyDied, so it does not count as a defeated
    // enemy.
    EXPECT_THAT(deaths, testing::IsEmpty());
}

TEST_F(EnemiesTest, ARagdollHoldsItsFallenPoseAndThenBlendsBackOnce) {
    const auto sentry = Meet("sentry", 0, 60);
    RagdollHelper& ragdoll = *sentry->Animation().GetRagdollHelper();
    const auto head = ragdoll.GetBoneTransform(HumanBodyBones::Head);
    const float standing = head->Position().y;
    int recoveries = 0;
    RagdollHelper::RagdollDisabled.Subscribe(this, [&] { ++recoveries; });
    sentry->ActivateRagdollAndApplyForce({0, 0, 5});
    StepSeconds(2);
    const Vec3 fallen = head->Position();

    ragdoll.SetRagdollEnabled(false);
    // Switching the ragdoll on again right away must not cancel the recovery. It ends switched
    // off, with a single RagdollDisabled event.
    ragdoll.SetRagdollEnabled(true);
    Step(2);
    // The blend has to start from the fallen pose. A head that jumped straight to the animated
    // pose would be far from this point.
    EXPECT_THAT(head->Position(), IsNearPoint(fallen, 0.2f));

    StepSeconds(0.6);
    EXPECT_NEAR(head->Position().y, standing, 0.1f);
    EXPECT_EQ(recoveries, 1);
    EXPECT_FALSE(ragdoll.RagdollEnabled());
}

TEST_F(EnemiesTest, EverySectionCanBeFoughtThrough) {
    StartRun(
        R"({ "extends": "sections/enemy_row", "with": { "z": 30, "kinds": ["walker", "armored", "brawler"], "health": 4 } },
                { "extends": "sections/patrol", "with": { "z": 55 } },
                { "extends": "sections/guarded_gates", "with": { "z": 85 } },
                { "extends": "sections/boss_fight", "with": { "z": 120, "health": 3 } })");
    // The sections start at z = 30, 55, 85 and 120, so this passes the first two and the next call
    // the others.
    RunTo(70);
    RunTo(140);
    EXPECT_THAT(All<EnemyBossBehaviour>(), testing::IsEmpty());
    // None of the walking enemies may have reported that it found no way.
    EXPECT_EQ(Logged("cannot walk"), 0);
}

}  // namespace
}  // namespace game
