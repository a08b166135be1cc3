/*
 * Drives tweens by stepping a world at 60 frames a second and compares where their targets stand
 * with values worked out by hand. Tests usually start a tween on the shared box, step to a telling
 * moment such as halfway, then on to the end. Completion callbacks append letters to a string, so
 * one comparison shows which ran, how often and in what order. The last two tests use tweens
 * authored as components in JSON.
 */
#include "engine/tween/tween_animation.h"
#include "tests/support/fixture.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

class TweenTest : public WorldTest {
protected:
    Action Note(char letter) {
        return {this, [this, letter] { notes += letter; }};
    }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string notes;
};

TEST_F(TweenTest, EasesHaveTheirShapes) {
    // A quarter of the way tells the curves apart better than the middle, where symmetric ones all
    // give 0.5. InBack is below zero because it first pulls back past its start.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},       {Ease::OutSine, 0.3827f},    {Ease::InQuad, 0.0625f},
        {Ease::InOutCubic, 0.0625f}, {Ease::OutQuart, 0.6836f},   {Ease::InExpo, 0.0055f},
        {Ease::InBack, -0.0641f},    {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = tween::Move(box, {0.1f, 0, 7.3f}, 0.5f).Delay(0.5f).OnComplete(Note('c'));
    Step(29);
    // Moved on the last frame of the delay: a start read when the tween was made would have y at 0
    // and show no movement.
    box->SetPosition({0.1f, 4, 7.3f});
    Step(16);
    // Frame 45 is halfway through the movement. The default ease has covered three quarters by
    // then, so y is 4 * 0.25 = 1.
    EXPECT_THAT(box->Position(), IsAt(0.1f, 1, 7.3f));
    Step(14);
    EXPECT_TRUE(tween);
    Step();
    // Compared exactly, as the last frame must land on the target without rounding error.
    EXPECT_EQ(box->Position(), Vec3(0.1f, 0, 7.3f));
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AYoyoReportsEachPassAtItsEndEvenWithinOneFrame) {
    std::vector<float> heights;
    tween::MoveY(box, 2, 0.02f).Relative().Loops(4, LoopType::Yoyo).OnStepComplete(this, [&] {
        heights.push_back(box->Position().y);
    });
    // One tick of 0.1 s swallows all four passes of 0.02 s. The box must be placed at each pass's
    // end before the callback reads it.
    world->Tick(0.1);
    EXPECT_THAT(heights, testing::ElementsAre(2, 0, 2, 0));
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileGameTimeStands) {
    int count = 0;
    tween::MoveX(box, 1, 0.1f);
    // A float cannot hold 2,000,000,001, so the count must not pass through one on its last value.
    tween::Count(this, 0, 2'000'000'001, 0.1f, [&](int value) { count = value; }).RealTime();
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(box->Position().x, 0);
    EXPECT_EQ(count, 2'000'000'001);
}

TEST_F(TweenTest, KillingAndCompletingReachOnlyTheTargetsPresentTweens) {
    const auto other = SceneObject::Create("Other");
    tween::MoveX(other, 1, 1).OnComplete(Note('x'));
    tween::Scale(box, 3, 1).Loops(Tween::Forever).OnComplete(Note('x'));
    tween::MoveX(box, 5, 1).Delay(1).OnComplete(this, [&] { tween::MoveY(box, 1, 1); });

    // Ends the delayed move at once, and its callback starts a new one. The endless scaling has no
    // end to jump to and is dropped without its callback. The two left are other's move and the
    // new MoveY, which this call must not complete as well.
    tween::Complete(box);
    EXPECT_THAT(box->Position(), IsAt(5, 0, 0));
    EXPECT_EQ(tween::ActiveCount(), 2);
    tween::Kill(other);
    EXPECT_FALSE(tween::IsTweening(other));
    EXPECT_TRUE(tween::IsTweening(box));

    StepSeconds(2);
    EXPECT_THAT(box->Position(), IsAt(5, 1, 0));
    EXPECT_THAT(box->LocalScale(), IsAt(1, 1, 1));
    EXPECT_EQ(other->Position().x, 0);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndThrow) {
    Tween killsItself = tween::MoveX(box, 1, 0.01f).Loops(9).OnComplete(Note('x'));
    // Attached separately because the callback needs the finished handle. Killing after the first
    // pass means the completion note must not come.
    killsItself.OnStepComplete(this, [&] { killsItself.Kill(); });
    tween::MoveY(box, 1, 0.1f).OnComplete(this, [&] { box->Destroy(); });
    // Its target is destroyed at 0.1 s, so it ends without completing, and the later Complete must
    // do nothing.
    const Tween outlived = tween::MoveZ(box, 1, 0.5f).OnComplete(Note('x'));
    tween::Value(this, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    StepSeconds(1);
    outlived.Complete();
    EXPECT_EQ(notes, "");
    EXPECT_EQ(tween::ActiveCount(), 0);
    // The throwing tween would run for 60 frames; a single fault shows it was dropped at the first
    // throw.
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TweenTest, ALoopingSequencePlaysTheSameEachTimeAndOutlivesAPartsTarget) {
    const auto other = SceneObject::Create("Other");
    // One pass lasts 1.5 s, or 90 frames: a move to 2, a rest, then a move to 6. The joined tween
    // runs beside the first move and adds no length.
    tween::MakeSequence(box)
        .AppendCallback(Note('a'))
        .Append(tween::MoveX(box, 2, 0.5f).Ease(Ease::Linear).OnComplete(Note('b')))
        .Join(tween::MoveX(other, 1, 0.25f))
        .AppendInterval(0.5f)
        .Append(tween::MoveX(box, 6, 0.5f).Ease(Ease::Linear))
        .Loops(2)
        .OnComplete(Note('c'));
    for (int pass = 0; pass < 2; ++pass) {
        // Samples every quarter second. The second pass must give the same values, so it starts
        // from 0 again and not from the 6 where the first ended.
        for (const float x : {1, 2, 2, 2, 4}) {
            Step(15);
            EXPECT_NEAR(box->Position().x, x, 1e-3) << pass;
        }
        if (other) other->Destroy();
        Step(15);
    }
    EXPECT_EQ(box->Position().x, 6);
    EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, RotationModesTakeTheirOwnWays) {
    // From 20 to 300, the shortest way is 80 back, half of it giving 340. Beyond360 goes 280
    // forward, so 20 + 140 = 160. LocalAxes turns by 300 from where it is, so 20 + 150 = 170.
    const std::pair<RotateMode, float> halfWay[] = {
        {RotateMode::Shortest, 340}, {RotateMode::Beyond360, 160}, {RotateMode::LocalAxes, 170}};
    for (const auto& [mode, yaw] : halfWay) {
        box->SetLocalEulerAngles({0, 20, 0});
        tween::LocalRotate(box, {0, 300, 0}, 1, mode).Ease(Ease::Linear);
        Step(30);
        EXPECT_NEAR(box->LocalEulerAngles().y, yaw, 0.1) << EnumName(mode);
        tween::Kill(box);
    }
}

TEST_F(TweenTest, JumpsArcAndPathsKeepOneSpeed) {
    tween::Jump(box, {4, 0, 0}, 3, 1, 1);
    Step(30);
    EXPECT_THAT(box->Position(), IsAt(2, 3, 0));
    Step(30);
    // The legs are 1 and 3 long, so half the time covers 2 units: the whole first leg and 1 of the
    // second. Equal time per leg would leave the box at the corner.
    tween::Path(box, {{4, 0, 1}, {7, 0, 1}}, 1).Ease(Ease::Linear);
    Step(30);
    EXPECT_THAT(box->Position(), IsAt(5, 0, 1));
}

TEST_F(TweenTest, PunchesAndShakesComeHomeAndLeaveTheGamesRandomNumbersAlone) {
    // A copy of the generator's state; if the shake drew from the game's own, the values compared
    // at the end would differ.
    RandomGenerator before = Random::Generator();
    tween::PunchScale(box, Vec3{0.1f}, 0.1f);
    tween::ShakePosition(box, Vec3{1}, 0.2f, 1, 45);
    Step(2);
    EXPECT_THAT(box->LocalScale(), IsAt(1.1f, 1.1f, 1.1f));
    EXPECT_GT(Length(box->Position()), 0.5f);
    Step(10);
    EXPECT_EQ(box->LocalScale(), Vec3{1});
    EXPECT_EQ(box->Position(), Vec3{0});
    EXPECT_EQ(Random::Value(), before.Value());
}

TEST_F(TweenTest, AnAuthoredTweenRestsWhileHiddenAndRestartsFromItsFirstPlacement) {
    const auto pulse = Spawn<TweenAnimation>(
        R"({"scale": 2, "components": {"TweenAnimation": {"kind": "Scale", "by": 2, "ease": "Linear"}}})");
    Step(30);
    pulse->Object().SetActive(false);
    Step(30);
    pulse->Object().SetActive(true);
    Step(15);
    // 45 active frames of 60 give 2 + 2 * 0.75 = 3.5; the 30 hidden ones do not count. The
    // tolerance allows about one frame of growth, 0.033.
    EXPECT_NEAR(pulse->Object().LocalScale().x, 3.5f, 0.04);
    pulse->Kill();
    // Must begin from the authored scale of 2 and so end at 4, not add 2 to the 3.5 reached.
    pulse->Restart();
    Step(60);
    EXPECT_EQ(pulse->Object().LocalScale().x, 4);
}

TEST_F(TweenTest, AnAuthoredPathCanBeHeldBackBeforeItsFirstFrame) {
    const auto path =
        Spawn<TweenPath>(R"({"position": [1, 0, 0], "components": {"TweenPath": {"waypoints": [[0, 0, 3]]}}})");
    // Set after spawning but before the first step, which must be early enough to keep the path
    // from starting.
    path->autoPlay = false;
    StepSeconds(1);
    EXPECT_THAT(path->Object().Position(), IsAt(1, 0, 0));
    path->Play();
    StepSeconds(1.1);
    // The waypoint counts from the object's own place: [0, 0, 3] from x = 1 ends at (1, 0, 3).
    EXPECT_THAT(path->Object().Position(), IsAt(1, 0, 3));
}

}  // namespace
}  // namespace engine
