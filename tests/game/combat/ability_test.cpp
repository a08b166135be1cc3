/*
 * Checks the data of the abilities and then fires each of them from a real gun at a small group of
 * targets. The data tests cover the registry, the limits of the run level, bought upgrades and the
 * black list. VolleyTest takes one row per ability, pulls the trigger briefly, waits and compares
 * hits, ticks, push and money with the row. It then removes the gun and the first target to see
 * that no shot or loose effect stays behind.
 */
#include <set>

#include "framework/pool/vfx_controller.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/game/combat/firing_range.h"

namespace game {
namespace {

using testing::Each;
using testing::FloatEq;
using testing::SizeIs;
using enum AbilityType;
using AbilityTest = FiringRangeTest;

TEST_F(AbilityTest, TheRegistryIsCompleteAndEveryAbilityGrowsOverThreeLevels) {
    const auto& abilities = AssetController::Instance()->abilities;
    // The registry is ordered by type, so its last entry has the highest value. A new ability
    // changes this count and possibly the last entry, and needs its own row in the Volley table
    // below.
    ASSERT_THAT(abilities, SizeIs(19));
    EXPECT_EQ(abilities.rbegin()->first, NuclearBomb);

    std::set<std::string> shots;
    for (const auto& [type, data] : abilities) {
        SCOPED_TRACE(data->abilityName);
        EXPECT_EQ(data->type, type);
        EXPECT_THAT(data->abilityStatsList, SizeIs(type == Default ? 1 : 3));
        // The flag in the data and the class of the created behaviour both say whether an ability
        // is a beam, so they have to agree.
        EXPECT_EQ(MakeAbility(type)->IsBeam(), data->isContinuous);
        // The insertion fails for an address that is already in the set, so two abilities may not
        // share a bullet prefab.
        EXPECT_TRUE(shots.insert(data->StatsAt(0).BulletPrefab.Address()).second);
        // Starts at the second row, so the default ability with its single row is skipped. A level
        // has to improve the damage or the special effect, but not both.
        for (std::size_t level = 1; level < data->abilityStatsList.size(); ++level) {
            const AbilityStats &before = data->abilityStatsList[level - 1], &row = data->abilityStatsList[level];
            EXPECT_TRUE(row.DamageMultiplier > before.DamageMultiplier ||
                        row.SpecialEffectValue > before.SpecialEffectValue);
        }
    }
}

TEST_F(AbilityTest, RunLevelsStayWithinTheRowsAndUpgradesAddToThem) {
    const AbilityRef lightning = MakeAbility(Lightning);
    // There are three rows, so 7 is held at index 2 and -1 at index 0. The effect text limits its
    // level in the same way.
    lightning->SetCurrentLevelIndex(7);
    EXPECT_EQ(lightning->CurrentLevelIndex(), 2);
    EXPECT_EQ(lightning->AbilityData()->EffectText(7), "Chains to 4 more targets");
    lightning->SetCurrentLevelIndex(-1);
    EXPECT_EQ(lightning->CurrentLevelIndex(), 0);

    PlayerData::SetAbilityUpgradeLevel(Lightning, 2);
    // Two bought upgrades add two intervals. The same bonus goes to both the damage multiplier and
    // the duration, on top of the row for the current run level.
    const float bonus = 2 * lightning->AbilityData()->upgradeInterval;
    EXPECT_FLOAT_EQ(lightning->DamageMultiplier(), lightning->AbilityStats().DamageMultiplier + bonus);
    EXPECT_FLOAT_EQ(lightning->Duration(), lightning->AbilityStats().Duration + bonus);
}

TEST_F(AbilityTest, ABlackListedAbilityBecomesThePlainShot) {
    const AbilityRef ice = MakeAbility(Ice, 1), fire = MakeAbility(Fire, 1);
    AssetController::Instance()->AbilityBlackList = {Fire};
    EXPECT_FALSE(AssetController::Instance()->GetWeaponAbilityData(Fire));

    // The result keeps its length and order. Ice comes back as the same object, while the plain
    // shot in Fire's place starts at index 0 although Fire was at 1.
    const auto usable = UsableAbilities({ice, fire});
    EXPECT_EQ(usable[0], ice);
    EXPECT_EQ(usable[1]->Type(), Default);
    EXPECT_EQ(usable[1]->CurrentLevelIndex(), 0);
}

/// What one pull of the trigger does at the first level, to a column of four targets with a fifth beside the first.
struct Volley {
    AbilityType type;
    // Ordered from the nearest target to the farthest. Entries left out of a row are zero, so {1,
    // 1} means that the third and fourth targets are not hit.
    std::array<int, 4> hits;
    int hitsBeside = 0;
    int ticks = 0;  ///< On the first.
    // The number by which the damage of the gun is divided for a single hit.
    int pellets = 1;
    float push = 0;
    bool pays = false;
};

class VolleyTest : public FiringRangeTest, public testing::WithParamInterface<Volley> {};

TEST_P(VolleyTest, FiredByAGunItDoesItsWorkAndLeavesNothingBehind) {
    const Volley& expected = GetParam();
    Spawn("services/collections");
    RunnerConfig::SetUpgradedPowerBonus(20);
    // The column stands at x = 0 with gaps of 3. The fifth target is 1.6 to the side of the first
    // and half a unit farther away.
    const std::array column{Target(0, 8), Target(0, 11), Target(0, 14), Target(0, 17)};
    const auto first = column[0], beside = Target(1.6f, 8.5f);

    const AbilityRef ability = MakeAbility(expected.type);
    const auto gun = AssetController::Instance()->GetWeapon(WeaponTypes::COLTM1911);
    gun->SetLocalPos(Muzzle);
    // Both entries are the same ability, so the result does not depend on which of them the gun
    // fires.
    gun->Init(Layer::Named("Projectile"), true, AbilityRouletteType::TwoSegment, false, {ability, ability},
              GunLocation::Right);
    // Read after Init and rounded up, because the targets record whole points.
    const int damage = CeilToInt(gun->Damage());
    gun->ToggleAutoFire(true);
    // Two frames with the trigger held give one volley. The eight seconds after it leave time for
    // flight, ticks and push to finish.
    Step(2);
    gun->ToggleAutoFire(false);
    StepSeconds(8);

    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_THAT(column[i]->hits, SizeIs(expected.hits[i])) << "target " << i;
        // Shotgun gives five hits of a fifth of the damage, in whole numbers. MultiShot keeps one
        // pellet in its row, so both of its hits carry the full damage.
        EXPECT_THAT(column[i]->hits, Each(damage / expected.pellets));
    }
    EXPECT_THAT(beside->hits, SizeIs(expected.hitsBeside));
    EXPECT_THAT(first->ticks, SizeIs(expected.ticks));
    // A tick does the damage of the hit times the special effect value. Each also accepts an empty
    // list, so the size check above is the one that notices missing ticks.
    EXPECT_THAT(first->ticks, Each(FloatEq(float(damage) * ability->AbilityStats().SpecialEffectValue)));
    EXPECT_FLOAT_EQ(first->Object().Position().z, 8 + expected.push);
    EXPECT_EQ(PlayerData::PlayerMoney(), expected.pays ? int(ability->AbilityStats().SpecialEffectValue) : 0);

    // A beam goes with its gun, and an axe with its victim.
    gun->Object().Destroy();
    first->Object().Destroy();
    Step();
    EXPECT_THAT(Shots(), testing::IsEmpty());
    // Effects may remain only below a VfxController. One found anywhere else was left behind by
    // the shot.
    for (const auto& effect : World::FindAll<ParticleSystem>()) {
        EXPECT_TRUE(effect->Object().GetInParents<VfxController>()) << effect->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Abilities, VolleyTest,
                         testing::ValuesIn(std::vector<Volley>{
                             {.type = Default, .hits = {1}},
                             {.type = Fire, .hits = {1}, .ticks = 6},
                             {.type = Rocket, .hits = {1}, .hitsBeside = 1},
                             {.type = Lightning, .hits = {1, 1}, .hitsBeside = 1},
                             {.type = Ice, .hits = {1}, .ticks = 5},
                             {.type = Shotgun, .hits = {5}, .pellets = 5},
                             {.type = Frenzy, .hits = {1}},
                             {.type = Laser, .hits = {1}},
                             {.type = SpreadShot, .hits = {1}, .hitsBeside = 1},
                             {.type = Piercing, .hits = {1, 1, 1}},
                             {.type = MultiShot, .hits = {2}},
                             {.type = Acid, .hits = {1}, .ticks = 12},
                             {.type = Guided, .hits = {1}},
                             {.type = ThrowingAxe, .hits = {1}, .ticks = 4},
                             {.type = CoinShot, .hits = {1}, .pays = true},
                             {.type = SawBlade, .hits = {1}},
                             {.type = RicochetArrow, .hits = {1, 1, 1}, .hitsBeside = 1},
                             {.type = Water, .hits = {1}, .push = 0.6f},
                             {.type = NuclearBomb, .hits = {1, 1}, .hitsBeside = 1},
                         }),
                         [](const auto& row) { return EnumName(row.param.type); });

}  // namespace
}  // namespace game
