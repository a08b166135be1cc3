/*
 * Checks singleton lookup, delayed calls, haptics and sound, which callers reach through static
 * methods or Instance(). The services are spawned as one object before each test body, and the
 * tests then move time on by hand with Step and StepSeconds. What the services do is read from a
 * list of notes, a recording haptics object, a counter or the log.
 */
#include "framework/services/audio.h"
#include "framework/services/coroutine_controller.h"
#include "framework/services/vibrator.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;

// Keeps the presets in the order they arrive, but only counts the constant vibrations.
struct RecordingHaptics : platform::Haptics {
    void PlayPreset(HapticPreset preset) override { presets.push_back(preset); }
    void PlayConstant(float, float, float) override { ++buzzes; }
    void Stop() override {}

    std::vector<HapticPreset> presets;
    int buzzes = 0;
};

class ServicesTest : public game::GameTest {
protected:
    // The test is the owner of the action, and the text is copied into it, so the call may come
    // many frames later.
    Action Note(std::string what) {
        return {this, [this, what] { notes.push_back(what); }};
    }

    Ref<SceneObject> services = Spawn("services/framework");
    std::vector<std::string> notes;
};

TEST_F(ServicesTest, ASingletonIsFoundWhileInactiveAndAgainOnceReplaced) {
    services->SetActive(false);
    EXPECT_TRUE(Audio::Instance());
    services->Destroy();
    // Destroy takes effect with the step, so the lookup is tested after it.
    Step();
    EXPECT_FALSE(Audio::Instance());
    // Without the service object a delayed call throws, so it is not lost in silence.
    EXPECT_ANY_THROW(CoroutineController::DoAfterFrame({}));
    Spawn("services/framework");
    EXPECT_TRUE(Audio::Instance());
}

TEST_F(ServicesTest, DelayedCallsFollowTheirClocks) {
    // A delay of 0 still waits for the next frame, as the empty list before the first Step shows.
    CoroutineController::DoAfterGivenTime(0, Note("next frame"));
    CoroutineController::DoAfterGivenTime(1, Note("game"));
    CoroutineController::DoAfterGivenRealtime(2, Note("real"));
    CoroutineController::DoIf([this] { return notes.size() == 2; }, Note("if"));
    EXPECT_THAT(notes, ElementsAre());
    Step();
    Time::SetScale(0);
    // Three seconds at scale 0 are enough for the 2 second real delay but add nothing to the 1
    // second game delay. "real" is the second note, which makes the condition of "if" true.
    StepSeconds(3);
    EXPECT_THAT(notes, ElementsAre("next frame", "real", "if"));
    Time::SetScale(1);
    StepSeconds(1.1);
    EXPECT_THAT(notes, ElementsAre("next frame", "real", "if", "game"));
}

TEST_F(ServicesTest, ADelayedCallAndItsConditionEndWithTheirOwner) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    const Action fail{owner.Get(), [] { ADD_FAILURE() << "called after its owner"; }};
    CoroutineController::DoAfterGivenTime(0.5f, fail);
    // The condition reads the owner, so it must not be evaluated once the owner is destroyed.
    CoroutineController::DoIf([owner] { return !owner->IsActive(); }, fail);
    owner->Destroy();
    StepSeconds(1);
}

TEST_F(ServicesTest, ImpactsAreLimitedToOneAFrameAndFollowTheSetting) {
    using enum HapticPreset;
    const auto& haptics = Provide<platform::Haptics>(std::make_unique<RecordingHaptics>());
    // Asks for six impacts in one frame. Together with the two of the next frame and the calls
    // made after the setting is off, only three presets reach the recorder.
    for (int hit = 0; hit < 3; ++hit) {
        Vibrator::Light();
        Vibrator::Heavy(1);
    }
    Step();
    Vibrator::Light();
    Vibrator::Heavy();
    Step();
    game::PlayerData::SetVibrationEnabled(false);
    Vibrator::Light();
    Vibrator::Success();
    Vibrator::Vibrate();
    EXPECT_THAT(haptics.presets, ElementsAre(LightImpact, HeavyImpact, LightImpact));
    EXPECT_EQ(haptics.buzzes, 1);
}

TEST_F(ServicesTest, SoundsFollowTheSetting) {
    const auto source = Spawn<AudioSource>(R"({"components": {"AudioSource": {"clip": "sounds/ui/click"}}})");
    int played = 0;
    AudioSource::Played.Subscribe(this, [&] { ++played; });
    for (const bool enabled : {true, false}) {
        game::PlayerData::SetSfxEnabled(enabled);
        Audio::Instance()->Play(source);
        Audio::Instance()->Play(source->clip);
        Audio::Instance()->Play(Asset<Sound>{});
        Audio::Instance()->Play(Ref<AudioSource>{});
        // The first round plays the source and its clip, which makes 2. The second round runs with
        // sound off and must leave the count there.
        EXPECT_EQ(played, 2);
    }
    // The null source is reported once in each round, so the message does not depend on the
    // setting.
    EXPECT_EQ(Logged("AudioSource is null!"), 2);
}

}  // namespace
}  // namespace framework
