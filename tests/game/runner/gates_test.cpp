/*
 * Runs the player through rows of two gates and checks what the gates give, how shots change them
 * and how barricades hold them shut. RowWith writes the lane as JSON, StartRun builds it and sets
 * the runner's side, and RunTo(24) carries the runner past the row at z = 20. The results are read
 * from RunnerConfig, the player data and the gate's own texts. The left gate is the first one
 * found and the right gate the second.
 */
#include "engine/physics/rigidbody.h"
#include "engine/ui/screen_contents.h"
#include "game/runner/gates/gate_barricade_behaviour.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

/// A row at z = 20 with this gate on the left and a fixed power gate on the right.
std::string RowWith(const std::string& left) {
    // The argument is a list of JSON members without braces, for they are added here: "value": 1
    // becomes "left": {"value": 1}. The right gate's step of 0 keeps its 7 fixed under fire.
    return R"({ "extends": "sections/gate_row", "with": { "z": 20, "right": { "value": 7, "step": 0 }, "left": {)" +
           left + "} } }";
}

class GateTest : public LaneTest {};

TEST_F(GateTest, EachTypeGivesItsValueOnce) {
    struct Case {
        std::string type;
        float value;
        std::string label, announcement;
        std::function<float()> measure;
        float gain;
    };
    int points = 0;
    // Reads the player when called, not when the table is built, which is before the first
    // StartRun.
    const auto guns = [this] { return float(player->CloneWeapons().size()); };
    // Power keeps its fraction, while years, money and skill points drop theirs: 30.9 gives 30,
    // 5.9 gives 5 and 2.7 gives 2. The step of 0 in each row keeps shots from altering these
    // values.
    const std::vector<Case> cases{
        {"Power", 2.5f, "POWER", "+2.5 POWER!", RunnerConfig::GateBonusPower, 2.5f},
        {"FireRate", -2, "FIRE RATE", "-2 FIRE RATE!", RunnerConfig::GateBonusFireRate, -2},
        {"Range", 3, "FIRE RANGE", "+3 RANGE!", RunnerConfig::GateBonusRange, 3},
        {"Year", 30.9f, "YEAR", "", YearItemData::BonusYears, 30},
        {"Money", 5.9f, "MONEY", "+5", PlayerData::PlayerMoney, 5},
        {"DoubleShoot", 1, "DUAL WEAPON", "DOUBLE GUN!", guns, 1},
        {"TripleShoot", 2, "TRIPLE WEAPON", "TRIPLE GUN!", guns, 2},
        {"AbilitySelection", 2.7f, "SKILL", "", [&] { return float(points); }, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        Restart();
        StartRun(RowWith(fmt::format(R"("type": "{}", "value": {}, "step": 0)", each.type, each.value)), -2);
        RunnerConfig::AbilitySelectionActivated.Subscribe(this, [&](int count) { points += count; });
        const Ref<GateBehaviour> gate = First<GateBehaviour>();
        // The gain is taken as a difference, so what earlier rounds left behind, such as the
        // points, doesn't count.
        const float before = each.measure();
        EXPECT_EQ(TextOf(*gate, "Label"), each.label);

        // The gate stops taking hits once the runner has taken it. Collecting it by hand after
        // that must add nothing to the gain.
        ASSERT_TRUE(StepUntil([&] { return !gate->CanReceiveHit(); }));
        gate->GetCollected();
        Step(10);
        EXPECT_FLOAT_EQ(each.measure() - before, each.gain);
        EXPECT_TRUE(each.announcement.empty() || ScreenContents::Read().Shows(each.announcement));
    }
}

TEST_F(GateTest, ShotsRevealASurpriseAndRaiseItsNumber) {
    StartRun(RowWith(R"("type": "Range", "value": -2, "step": 2, "surprise": true)"), -2);
    const Ref<GateBehaviour> gate = First<GateBehaviour>();
    int hits = 0;
    gate->HitReceived.Subscribe(this, [&] { ++hits; });
    EXPECT_EQ(TextOf(*gate, "Number"), "?");

    // Each hit adds one point to the -2, and the first also replaces the question mark.
    for (const char* shown : {"-1", "0", "+1"}) {
        // The lambda keeps its own copy of the count, so each round waits for one more hit.
        ASSERT_TRUE(StepUntil([&, before = hits] { return hits > before; }));
        EXPECT_EQ(TextOf(*gate, "Number"), shown);
    }
    RunTo(24);
    // The bonus follows from the hits: five of them would make -2 into 3.
    EXPECT_FLOAT_EQ(RunnerConfig::GateBonusRange(), float(hits - 2));
    EXPECT_FALSE(gate->Object().IsActive());
}

TEST_F(GateTest, RunningDownTheMiddleTakesOneGateOfARow) {
    // Both gates are worth 7, so the sum tells them apart: 7 means one was taken, 14 would mean
    // both.
    StartRun(RowWith(R"("value": 7, "step": 0)"));
    RunTo(24);
    EXPECT_FLOAT_EQ(RunnerConfig::GateBonusPower(), 7);
}

TEST_F(GateTest, AGateThatWasLeftStandingGetsOutOfTheCamerasWay) {
    StartRun(RowWith(R"("value": 1)"), -2);
    // The runner keeps to the left, so the second gate is the one left standing.
    const Ref<SceneObject> frame = All<GateBehaviour>()[1]->Object().Find("Shown");
    const float z = frame->Position().z;
    RunTo(z);
    EXPECT_EQ(frame->LocalScale(), Vec3{1});
    RunTo(z + 3);
    EXPECT_EQ(frame->LocalScale(), Vec3{0});
}

TEST_F(GateTest, TheUpgradeAddsAPointToSkillGatesOnly) {
    StartRun(RowWith(R"("type": "AbilitySelection", "value": 1)"));
    // Activated after the row was built, so gates already on the lane must change too.
    RunnerConfig::ActivateSkillGateUpgrade();
    EXPECT_EQ(TextOf(*All<GateBehaviour>()[0], "Number"), "+2");
    EXPECT_EQ(TextOf(*All<GateBehaviour>()[1], "Number"), "+7");
}

TEST_F(GateTest, EachBarricadeShieldsItsGateUntilItIsShotDown) {
    for (const std::string kind : {"planks", "bricks", "chains", "vault", "glass"}) {
        SCOPED_TRACE(kind);
        Restart();
        StartRun(RowWith(R"("value": 3, "health": 20, "barricade": ")" + kind + '"'), -2);
        const Ref<GateBehaviour> gate = First<GateBehaviour>();
        // Collected before the first shot, inactive pieces included, so that each can be checked
        // for having been released to physics.
        const auto pieces = First<GateBarricadeBehaviour>()->Object().GetAllInChildren<Rigidbody>(Inactive::Include);
        RunTo(10);
        Stand(true);

        ASSERT_TRUE(StepUntil([&] { return !gate->IsBarricaded(); }));
        // The shots that broke the barricade must not have raised the gate's 3; those of the next
        // two seconds must.
        EXPECT_FLOAT_EQ(gate->no, 3);
        StepSeconds(2);
        EXPECT_GT(gate->no, 3);
        for (const Ref<Rigidbody>& piece : pieces) EXPECT_FALSE(piece->IsKinematic());

        player->ToggleMovement(true);
        RunTo(24);
        EXPECT_FLOAT_EQ(RunnerConfig::GateBonusPower(), gate->no);
    }
}

TEST_F(GateTest, AWallCrumblesInStepWithItsHealth) {
    StartRun(RowWith(R"("barricade": "bricks", "health": 100)"), 2);
    const auto bricks = First<GateBarricadeBehaviour>()->Object().GetAllInChildren<Rigidbody>();
    ASSERT_EQ(bricks.size(), 18u);
    First<GateBehaviour>()->ReceiveHit(45, {});
    // Losing 45 of 100 health is 8.1 of 18 bricks, and nine come loose, in the order of the list.
    for (std::size_t i = 0; i < bricks.size(); ++i) EXPECT_EQ(bricks[i]->IsKinematic(), i >= 9) << i;
}

TEST_F(GateTest, AStandingBarricadeThrowsTheRunnerBackOnceAndKeepsItsGate) {
    PlayerData::SetPlayerMoney(100);
    // With 5000 health the vault outlasts the shots fired on the way.
    StartRun(RowWith(R"("barricade": "vault", "health": 5000)"), -2);
    int pushes = 0;
    player->MoneyDropped.Subscribe(this, [&] { ++pushes; });
    ASSERT_TRUE(StepUntil([&] { return pushes > 0; }));
    EXPECT_TRUE(StepUntil([this] { return player->Object().Position().z < 16; }, 1));
    // The runner gets past the row on the second approach without another push, and neither gate
    // has given its power.
    RunTo(24);
    EXPECT_EQ(pushes, 1);
    EXPECT_FLOAT_EQ(RunnerConfig::GateBonusPower(), 0);
}

}  // namespace
}  // namespace game
