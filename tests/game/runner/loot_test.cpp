/*
 * Checks what comes out of loot boxes and pickups, and that each pays a single time. Lanes are
 * built from JSON, hits and pickups come from running or are called by hand, and the static
 * Collected events are recorded in local lists and counters. Collecting the same object a second
 * time is the usual proof that nothing is paid twice.
 */
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/loot/collectable_weapon_part_behaviour.h"
#include "game/runner/loot/loot_box_behaviour.h"
#include "game/runner/loot/loot_kinds.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

class LootTest : public LaneTest {};

TEST_F(LootTest, BoxesThatAreShotOpenDropEachKindAndItPaysOnce) {
    // The four rows stand at z = 20, 34, 48 and 62, each with its loot in the middle box, and the
    // rail yard follows at 76. The kinds are therefore collected in the order of the list, with
    // the yard's weapon last.
    StartRun(R"({ "repeat": ["Money", "LevelUpgrade", "DoubleShooter", "Bullet"], "name": "Row${i}",
                  "extends": "sections/loot_boxes", "with": { "z": "=20 + i * 14", "loot": ["", "=item", ""], "health": 8 } },
                { "extends": "sections/rail_yard", "with": { "z": 76, "x": 0, "health": 8 } })");
    std::vector<LootTypes> collected;
    int payments = 0;
    int bullets = 0;
    LootBehaviour::Collected.Subscribe(this, [&](LootTypes type) { collected.push_back(type); });
    CollectibleMoneyBehaviour::Collected.Subscribe(this, [&] { ++payments; });
    BulletLootBehaviour::BulletCollected.Subscribe(this, [&] { ++bullets; });
    RunTo(77);
    // By now the runner has passed all the boxes; loot that is still there is collected again and
    // must not add to the counts.
    for (const Ref<LootBehaviour>& loot : All<LootBehaviour>()) loot->GetCollected();

    using enum LootTypes;
    EXPECT_THAT(collected, testing::ElementsAre(Money, LevelUpgrade, DoubleShooter, Bullet, NewWeapon));
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(bullets, 1);
    EXPECT_EQ(player->CloneWeapons().size(), 1u);

    ASSERT_EQ(All<RangedWeaponBehaviour>().size(), 1u);
    StepSeconds(1.5);
    const Vec3 onRail = First<RangedWeaponBehaviour>()->Object().Position();
    EXPECT_NEAR(onRail.x, -5.5, 0.01);
    // The weapon has gone more than 24 beyond the yard, so it moves along the rail by itself.
    EXPECT_GT(onRail.z, 100);
}

TEST_F(LootTest, ABoxLosesWholePointsAndBreaksOnce) {
    StartRun(R"({ "extends": "lane/loot/box", "with": { "health": 10 }, "position": [0, 0, 60] })");
    const Ref<LootBoxBehaviour> box = First<LootBoxBehaviour>();
    // Each hit is cut to whole points on its own: 2.9 takes 2 and 0.5 takes nothing, which leaves
    // 8. Adding up the fractions would take 3 and leave 7.
    box->ReceiveHit(2.9f, {});
    box->ReceiveHit(0.5f, {});
    EXPECT_EQ(TextOf(*box, "Label"), "8");
    box->ReceiveHit(50, {});
    // The box is already broken, so this hit must neither push the label below 0 nor bring a
    // second piece of loot.
    box->ReceiveHit(50, {});
    EXPECT_EQ(TextOf(*box, "Label"), "0");
    // The loot doesn't appear in the same turn as the break; it is there, and down at ground
    // height, after the wait.
    EXPECT_TRUE(All<LootBehaviour>().empty());
    StepSeconds(2.5);
    ASSERT_EQ(All<LootBehaviour>().size(), 1u);
    EXPECT_NEAR(First<LootBehaviour>()->Object().Position().y, 0, 0.01);
    EXPECT_FALSE(box->Object().Find("Side0"));
}

TEST_F(LootTest, BulletLootDrawsOnlyWhatIsAllowed) {
    std::vector<ProjectileType> drawn;
    BulletLootBehaviour::BulletCollected.Subscribe(this, [&](ProjectileType type) { drawn.push_back(type); });
    // The value -1 is no enumerator, so in the second round nothing is spared and the blacklist
    // holds all types.
    for (const ProjectileType allowed : {ProjectileType::Guided, ProjectileType(-1)}) {
        std::string blacklist;
        for (const ProjectileType type : EnumValues<ProjectileType>()) {
            // Builds a quoted JSON list: the first name opens with a quote, later ones with a
            // comma and a quote.
            if (type != allowed) blacklist += (blacklist.empty() ? "\"" : ", \"") + EnumName(type) + "\"";
        }
        const auto loot = Spawn<LootBehaviour>(
            R"({ "extends": "lane/loot/bullet", "components": { "BulletLootBehaviour": { "blacklist": [)" + blacklist +
            "] } } }");
        EXPECT_EQ(loot->Object().Find("guided")->IsActive(), allowed == ProjectileType::Guided);
        EXPECT_FALSE(loot->Object().Find("fire")->IsActive());
        // With all types forbidden this collects nothing to announce, so the list ends with the
        // one Guided from the first round.
        loot->GetCollected();
    }
    EXPECT_THAT(drawn, testing::ElementsAre(ProjectileType::Guided));
}

TEST_F(LootTest, APartPickupAnnouncesItsPartOnce) {
    StartRun(R"({ "extends": "sections/part_row", "with": { "z": 14, "level": 5 } })", 2.2f);
    std::vector<int> levels;
    RunnerConfig::WeaponPartCollected.Subscribe(
        this, [&](const Template<WeaponPartBehaviour>& part) { levels.push_back(part->Level()); });
    RunTo(17);
    const auto pickup = All<CollectableWeaponPartBehaviour>().at(1);
    // The runner has already taken this pickup on the way; the second call must not announce the
    // part again.
    pickup->GetCollected();
    EXPECT_THAT(levels, testing::ElementsAre(5));
    EXPECT_FALSE(pickup->Object().IsActive());
}

}  // namespace
}  // namespace game
