/*
 * Runs the player past an armored enemy and on to a magazine, and checks that MissionTracker
 * reports progress for both. The set of heard categories keeps each one once, so only its arrival
 * matters, not its amount.
 */
#include "game/meta/quests/mission_tracker.h"
#include "game/runner/magazines/collectable_magazine_behaviour.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

using QuestRunTest = LaneTest;

TEST_F(QuestRunTest, ARunAdvancesTheQuestsOfWhatItMeets) {
    StartRun(R"({ "extends": "enemies/armored", "with": { "health": 1 }, "position": [0, 0, 30] },
                { "extends": "sections/skill_gates", "with": { "z": 50 } })");
    using enum MissionCategory;
    std::set<MissionCategory> heard;
    World::Find<MissionTracker>()->MissionProgressed.Subscribe(
        this, [&](MissionCategory category, MissionType, float) { heard.insert(category); });
    // Holds the runner in place until the category is reported, at most 60 seconds, then lets it
    // move on.
    const auto standUntil = [&](MissionCategory category) {
        Stand(true);
        EXPECT_TRUE(StepUntil([&] { return heard.contains(category); }, 60)) << EnumName(category);
        player->ToggleMovement(true);
    };

    RunTo(20);
    standUntil(DefeatArmoredEnemy);
    const Vec3 magazine = First<CollectableMagazineBehaviour>()->Object().Position();
    SteerTo(magazine.x);
    RunTo(magazine.z - 8);
    standUntil(FillMagazine);
    // The enemy was armored, and its defeat must count for the general category too.
    EXPECT_TRUE(heard.contains(DefeatEnemy));
}

}  // namespace
}  // namespace game
