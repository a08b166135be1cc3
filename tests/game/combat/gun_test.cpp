/*
 * Fires real guns at dummies and checks their damage, rate, range, beams and announcements. A test
 * makes a gun, may adjust the bonuses in the static RunnerConfig, then fires and steps time.
 * Results come from the target's hits, the beams in the world or the gun's own stats. Where a
 * wheel is given, it starts with one ability in all three segments, so the outcome does not depend
 * on where it stops.
 */
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/shell/state/runner_config.h"
#include "tests/game/combat/gun_fixture.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using enum AbilityType;
using testing::Each;
using testing::SizeIs;

class GunTest : public GunFixture {
protected:
    static std::vector<Ref<ContinuousProjectileBehaviour>> Beams() {
        return World::FindAll<ContinuousProjectileBehaviour>();
    }
};

TEST_F(GunTest, EveryGunHitsWithItsOwnDamageAndOutdoesTheOneBefore) {
    const auto target = Target(0, 6);
    Ref<GunBehaviour> before;
    for (const WeaponTypes type : EnumValues<WeaponTypes>()) {
        if (type == WeaponTypes::None) continue;
        SCOPED_TRACE(EnumName(type));
        // The remainder by 4 varies the wheel size from gun to gun.
        const auto gun = MakeGun({}, AbilityRouletteType(int(type) % 4), type);
        target->hits.clear();
        gun->Fire();
        StepSeconds(0.4);

        EXPECT_EQ(gun->Type(), type);
        EXPECT_THAT(target->hits, testing::ElementsAre(gun->BaseDamage()));
        if (before) {
            EXPECT_GT(gun->Damage() * gun->FireRate(), before->Damage() * before->FireRate());
        }
        before = gun;
    }
    EXPECT_FALSE(AssetController::Instance()->GetWeapon(WeaponTypes::None));
}

TEST_F(GunTest, FiresAtItsRateFromTheDelayUntilSwitchedOff) {
    const auto gun = MakeGun();
    const auto target = Target(0, 2);
    // The bonus brings the rate to 20, which is two shots a second.
    RunnerConfig::SetUpgradedFireRateBonus(20 - gun->BaseFireRate());

    gun->ToggleAutoFire(true, 1);
    StepSeconds(0.9);
    EXPECT_THAT(Shots(), SizeIs(0));
    // The first call stands: shots leave at 1, 1.5, 2 and 2.5 seconds, and firing ends at 2.8. Had
    // this one restarted the delay, only two would have left.
    gun->ToggleAutoFire(true, 1);
    StepSeconds(1.9);
    gun->ToggleAutoFire(false);
    StepSeconds(2);

    EXPECT_THAT(target->hits, SizeIs(4));
    EXPECT_FALSE(gun->AbilityRoulette()->IsSpinning());
}

// Both stats have a floor. Two shots in 11 seconds show that the rate stays above zero, and the
// two zeros show that damage does not turn negative, which would heal the target.
TEST_F(GunTest, GatesCannotMakeItFireEveryFrameStopForGoodOrHeal) {
    const auto gun = MakeGun();
    const auto target = Target(0, 2);
    RunnerConfig::GateBonusFireRate() = -1000;
    RunnerConfig::GateBonusPower() = -1000;

    gun->ToggleAutoFire(true);
    StepSeconds(11);

    EXPECT_THAT(target->hits, testing::ElementsAre(0, 0));
}

TEST_F(GunTest, StatsAddPartsUpgradesAndTheAbilityUpToTheCap) {
    PlayerData::SetAbilityUpgradeLevel(Fire, 2);
    RunnerConfig::SetUpgradedPowerBonus(3);
    const auto gun = MakeGun({Fire, Fire, Fire});
    gun->UpgradeWeaponParts(10);
    const float multiplier =
        gun->AbilityStats().DamageMultiplier + 2 * MakeAbility(Fire)->AbilityData()->upgradeInterval;

    // Upgraded power counts in full and the parts' damage at a fifth, before the multiplier
    // applies to the sum. Ability level 2 has added the upgrade interval to that multiplier twice.
    EXPECT_FLOAT_EQ(gun->Damage(), (gun->BaseDamage() + 3 + gun->BonusDamage() * 0.2f) * multiplier);
    EXPECT_FLOAT_EQ(gun->FireRate(), gun->BaseFireRate() + gun->BonusFireRate() * 0.2f);
    EXPECT_FLOAT_EQ(gun->Range(), (gun->BaseRange() + gun->BonusRange()) * 0.1f);
    RunnerConfig::GateBonusPower() = 1e6;
    EXPECT_EQ(gun->Damage(), gun->MaxDamage());
}

TEST_F(GunTest, ACloneHalvesItsShotsButNotItsBeam) {
    for (const AbilityType type : {Default, Laser}) {
        const auto target = Target(0, 4);
        const auto gun = MakeGun({type, type, type});
        // Power becomes 7.2, so a halved plain shot is worth 3.6 and lands as 4.
        RunnerConfig::SetUpgradedPowerBonus(7.2f - gun->BaseDamage());
        gun->SetDamageMultiplier(0.5f);
        gun->ToggleAutoFire(true);
        StepSeconds(1);

        // Each accepts an empty list, so a gun that never hit would otherwise pass.
        ASSERT_FALSE(target->hits.empty());
        EXPECT_THAT(target->hits, Each(type == Laser ? std::ceil(gun->Damage()) : 4));
        gun->Dispose();
        target->Object().Destroy();
        StepSeconds(1);
    }
}

TEST_F(GunTest, KeepsOneBeamUntilAnotherAbilityIsActive) {
    const auto gun = MakeGun({Laser, Laser, Laser});
    gun->ToggleAutoFire(true);
    Step(2);
    const auto beam = Beams();
    ASSERT_THAT(beam, SizeIs(1));
    StepSeconds(10);
    // Equal references prove that this is the same beam and not a fresh one for each shot.
    EXPECT_EQ(Beams(), beam);

    gun->AbilityRoulette()->AddAbility(Ice, gun->AbilityRoulette()->TryGetAbilitySegment(Laser));

    EXPECT_TRUE(StepUntil([] { return Beams().empty(); }));
    EXPECT_EQ(gun->AbilityRoulette()->ActiveAbility()->Type(), Ice);
    EXPECT_EQ(Logged("Continuous ability changed, destroying: "), 1);
}

// Firing starts while the gun is at scale 0. A beam that kept its world size when attached to so
// small a parent would need a huge local scale, which would then grow with the gun.
TEST_F(GunTest, ABeamStartedWhileTheGunGrowsIntoViewHasItsOwnSize) {
    const auto gun = MakeGun({SawBlade, SawBlade, SawBlade});
    gun->Object().SetLocalScale(0);
    tween::Scale(gun->Object(), 1, 0.25f).Ease(Ease::Linear);
    gun->ToggleAutoFire(true);
    StepSeconds(0.5);

    ASSERT_THAT(Beams(), SizeIs(1));
    EXPECT_THAT(Beams()[0]->Object().Scale(), IsAt(1, 1, 1));
    EXPECT_THAT(Beams()[0]->Object().LocalPosition(), IsAt(0, 0, 0));
}

TEST_F(GunTest, ABeamLeftFromBeforeGoesWhenFiringStartsWithPlainShots) {
    const auto gun = MakeGun({Laser, Laser, Laser});
    gun->ToggleAutoFire(true);
    Step(2);
    gun->ToggleAutoFire(false);
    gun->AbilityRoulette()->AddAbility(Ice, gun->AbilityRoulette()->TryGetAbilitySegment(Laser));
    Step(2);
    // Switching off and changing the wheel leave the beam standing, so it is the next start of
    // firing that has to clear it.
    ASSERT_THAT(Beams(), SizeIs(1));

    gun->ToggleAutoFire(true, 0.1f);
    StepSeconds(0.3);

    EXPECT_THAT(Beams(), SizeIs(0));
}

TEST_F(GunTest, AnnouncesLandingsButNotItsStartingAbilityAndAGunOnShowStaysQuiet) {
    std::vector<Ref<GunBehaviour>> announcers;
    // The event is static, so one subscription hears both guns, and the list shows which of them
    // spoke.
    GunBehaviour::AbilityActivated.Subscribe(
        this, [&](GunBehaviour& gun, const WeaponAbilityBehaviour&) { announcers.push_back(gun); });
    const auto gun = MakeGun({Frenzy, Frenzy, Frenzy});
    MakeGun()->InitForDisplay();

    StepSeconds(1.9);
    // The wheel lands between 1.9 and 2.2 seconds; until then there must be no announcement.
    EXPECT_THAT(announcers, SizeIs(0));
    StepSeconds(0.3);

    EXPECT_THAT(announcers, testing::ElementsAre(gun));
    EXPECT_FLOAT_EQ(gun->FireRate(), gun->BaseFireRate() * gun->AbilityStats().SpecialEffectValue);
}

}  // namespace
}  // namespace game
