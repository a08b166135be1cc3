/*
 * Checks where and how often an enemy gun fires, by noting the x of each shot at its launch. Gun
 * builds the weapon, initialises it and subscribes to its launches, so the shared list of places
 * fills while time is stepped. The tests compare that list with the volleys due in that time.
 */
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class EnemyGunTest : public GameTest {
protected:
    /// A loaded gun that fires once a second, with muzzles at x = -2 and 2.
    Ref<RangedWeaponBehaviour> Gun(const std::string& fields) {
        const auto gun = Spawn<RangedWeaponBehaviour>(fmt::format(
            R"({{ "extends": "enemies/common/gun", "with": {{ "fireRate": 10, "barrels": [-2, 2] }},
                  "components": {{ "RangedWeaponBehaviour": {{ {} }} }} }})",
            fields));
        gun->Init(Layer::Named("EnemyProjectile"), false);
        gun->ProjectileLaunched.Subscribe(
            this, [this](ProjectileBehaviour& shot) { places.push_back(shot.Object().Position().x); });
        return gun;
    }

    std::vector<float> places;  ///< The x that each shot left from.
};

// At a volley a second, 1.5 seconds hold two, one from each muzzle. A spawn multiplier of 3 sets
// shots 0.5 apart around the muzzle, while 2 pellets times a multiplier of 2 put four on the same
// spot.
TEST_F(EnemyGunTest, VolleysLeaveFromTheMuzzlesInTurn) {
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"", {-2, 2}},
        {R"("projectileSpawnMultiplier": 3)", {-2.5f, -2, -1.5f, 1.5f, 2, 2.5f}},
        {R"("hasMultiProjectile": true, "pelletCount": 2, "projectileSpawnMultiplier": 2)",
         {-2, -2, -2, -2, 2, 2, 2, 2}},
    };
    for (const auto& [fields, expected] : cases) {
        places.clear();
        const auto gun = Gun(fields);
        gun->ToggleFire(true);
        // Switching on twice must not double the volleys.
        gun->ToggleFire(true);
        StepSeconds(1.5);
        gun->ToggleFire(false);
        StepSeconds(1);
        EXPECT_EQ(places, expected) << fields;
    }
}

TEST_F(EnemyGunTest, AnEmptyGunSaysSoOnceAndStaysSilent) {
    const auto gun = Gun(R"("maxAmmoCount": 3)");
    int reports = 0;
    gun->OutOfAmmo.Subscribe(this, [&] { ++reports; });

    gun->ToggleFire(true);
    // The third round has left by now, and the report has to come before a fourth volley would be
    // due.
    StepSeconds(2.2);
    EXPECT_EQ(reports, 1);
    gun->ToggleFire(false);
    gun->ToggleFire(true);
    StepSeconds(2);

    EXPECT_EQ(places.size(), 3);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace game
