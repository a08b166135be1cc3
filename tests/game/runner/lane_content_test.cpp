/*
 * Fires shots with each available ability at one of each lane object and checks that the hit
 * arrives and no faults are logged. One run serves all pairs: the player stands still, the weapon
 * is set up anew for each ability, and the targets are spawned in front of it and removed one
 * after another. A target added to the list is thus tested with all abilities.
 */
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/abilities/weapon_ability_data.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/projectiles/hit_receiver.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

constexpr const char* PowerTarget =
    R"({ "children": [{ "extends": "lane/targets/power_target" }, { "extends": "lane/loot/chest" }] })";

std::string GateBehind(const std::string& barricade) {
    // The barricade's name is put between quotes that belong to the two raw strings.
    return R"({ "extends": "lane/gates/gate", "with": { "health": 8, "barricade": ")" + barricade + R"(" } })";
}

class LaneContentTest : public LaneTest {};

TEST_F(LaneContentTest, EveryShotCanHitEveryLaneObject) {
    const std::vector<std::string> targets{
        "lane/gates/gate",   GateBehind("planks"),  GateBehind("bricks"),       GateBehind("chains"),
        GateBehind("vault"), GateBehind("glass"),   "lane/magazines/magazine",  "lane/shot_multiplier",
        "lane/block",        "lane/targets/barrel", "lane/targets/year_stacks", "lane/loot/box",
        PowerTarget,
    };
    constexpr Vec3 WithinReachOfSaws{0, 0, 2.4f};
    StartRun("");
    RunnerConfig::GateBonusFireRate() = 60;

    for (const AbilityType ability : EnumValues<AbilityType>()) {
        // Enumerators without an entry in the asset table can't be made into an ability and are
        // skipped.
        if (!AssetController::Instance()->abilities.contains(ability)) continue;
        Stand(false);
        // Both segments of the roulette hold the same ability, so it doesn't matter which one
        // comes up.
        player->CurrentWeapon()->Init(Layer::Named("Projectile"), true, AbilityRouletteType::TwoSegment, false,
                                      {MakeAbility(ability), MakeAbility(ability)}, GunLocation::Right);
        Stand(true);

        for (const std::string& target : targets) {
            SCOPED_TRACE(EnumName(ability) + " on " + target);
            const Ref<SceneObject> object = Spawn(target, SceneController::LevelRoot());
            object->SetPosition(player->Object().Position() + WithinReachOfSaws);
            const Ref<IHitReceiver> receiver = object->GetInChildren<IHitReceiver>();
            bool hit = receiver->MultipliesShots();  // A multiplier reports no hits.
            // The lambda refers to a local of this round, so the target must be gone before the
            // round ends.
            receiver->HitReceived.Subscribe(this, [&hit] { hit = true; });

            EXPECT_TRUE(StepUntil([&hit] { return hit; }, 3));
            StepSeconds(0.5);
            // The shots may have destroyed the target already, in which case the reference is
            // empty.
            if (object) object->Destroy();
            Step();
            // Checked for each pair, so that the trace names the ability and the target at fault.
            EXPECT_THAT(TakeFaults(), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace game
