/*
 * Checks a weapon with three rounds and two muzzles, each with a dummy straight ahead. The weapon
 * refers to its wheel and muzzles by the names of its children, and Init fills the wheel before
 * firing starts. The hits on either side show which muzzle was used and how often.
 */
#include "game/combat/gun/player_ranged_weapon_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "tests/game/combat/firing_range.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PlayerRangedWeaponTest : public FiringRangeTest {
protected:
    const Ref<PlayerRangedWeaponBehaviour> weapon = Spawn<PlayerRangedWeaponBehaviour>(R"({
        "position": [0, 1, 0],
        "components": { "PlayerRangedWeaponBehaviour": {
            "damage": 2.5, "fireRate": 20, "maxAmmoCount": 3,
            "abilityRoulette": "Wheel", "projectileSpawnPoints": ["Left", "Right"]
        } },
        "children": [
            { "name": "Wheel", "extends": "guns/common/roulette", "with": { "segments": 2 } },
            { "name": "Left", "position": [-1, 0, 0] }, { "name": "Right", "position": [1, 0, 0] }
        ] })");
    const Ref<Dummy> left = Target(-1, 6), right = Target(1, 6);
};

TEST_F(PlayerRangedWeaponTest, FiresFromItsMuzzlesInTurnUntilItIsEmpty) {
    int emptied = 0;
    weapon->OutOfAmmo.Subscribe(this, [&] { ++emptied; });
    weapon->Init(false, {});
    weapon->ToggleFire(true);
    StepSeconds(1.3);
    EXPECT_EQ(emptied, 0);
    StepSeconds(1);

    weapon->ToggleFire(false);
    weapon->ToggleFire(true);
    StepSeconds(2);
    EXPECT_EQ(emptied, 1);
    // The three rounds go left, right, left, and the damage of 2.5 lands as 3.
    EXPECT_THAT(left->hits, ElementsAre(3, 3));
    EXPECT_THAT(right->hits, ElementsAre(3));
}

TEST_F(PlayerRangedWeaponTest, ABeamUsesNoRoundsAndGoesWhenTheAbilityChanges) {
    weapon->Init(false, {MakeAbility(AbilityType::Laser), MakeAbility(AbilityType::Laser)});
    weapon->ToggleFire(true);
    StepSeconds(2.3);
    // Five hits are more than the three rounds would allow, and they are all on the left because
    // the beam stays at one muzzle.
    EXPECT_THAT(left->hits, SizeIs(5));

    weapon->AbilityRoulette()->Init({});
    StepSeconds(4);
    EXPECT_EQ(Logged("Continuous ability changed, destroying: Laser"), 1);
    // All three rounds were still there. They go right, left, right, as the beam had taken the
    // left muzzle's turn.
    EXPECT_THAT(left->hits, SizeIs(6));
    EXPECT_THAT(right->hits, SizeIs(2));
    EXPECT_THAT(Shots(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
