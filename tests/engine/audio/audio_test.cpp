/*
 * Measures synthesized samples for peak, frequency, offset and ending, and then checks how
 * sources, the limiter and the output device behave. Recipes are loaded as assets or built in
 * code, and their samples go straight to the measuring functions. For playback, a speaker that
 * merely counts is provided to the world, so the calls an AudioSource makes can be seen without a
 * device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "engine/assets/describe.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound.h"
#include "engine/audio/speaker.h"
#include "engine/audio/synthesis.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

float Peak(const std::vector<float>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

// Counts upward crossings of zero, one per cycle, and divides by the duration. A wave that starts
// at zero has its first crossing missed, so callers allow a small tolerance.
float Frequency(const std::vector<float>& samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return float(cycles) * Sound::SampleRate / float(samples.size());
}

struct CountingSpeaker : Speaker {
    void Play(const Voice& voice) override { ++(voice.loop ? loops : oneShots); }
    // Ignores the handle and clears both counts, which suits a test with a single source.
    void Stop(Handle) override { loops = oneShots = 0; }

    int loops = 0;
    int oneShots = 0;
};

class AudioTest : public testing::Test {
protected:
    World world;
};

TEST_F(AudioTest, EverySoundOfTheGameHasItsVolumeAndEndsWithoutAClick) {
    const std::vector<std::string> addresses = Content::List("sounds");
    // Without this, an empty folder would pass, since the loop below would check nothing.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        const Asset<Sound> sound = LoadAsset<Sound>(address);
        const std::vector<float>& samples = sound->Samples();
        EXPECT_NEAR(Peak(samples), sound->volume, 1e-4) << address;
        // A jump from a loud last sample to silence is heard as a click.
        EXPECT_NEAR(samples.back(), 0, 0.01) << address;
        // The mean must be near zero too: a constant offset takes up headroom and clicks at both
        // ends.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / float(samples.size()), 0, 0.02) << address;
    }
}

TEST_F(AudioTest, EveryWaveSoundsAtItsFrequencyTimesThePitch) {
    for (const SoundWave wave : {SoundWave::Sine, SoundWave::Triangle, SoundWave::Square, SoundWave::Saw}) {
        Sound sound;
        SoundLayer& layer = sound.layers.emplace_back();
        layer.wave = wave;
        layer.duration = 1;
        layer.frequency = Vec2{300};
        EXPECT_NEAR(Frequency(sound.Samples()), 300, 2) << EnumName(wave);
        // The 300 cycles are squeezed into 1 / 1.5 of a second, which makes 450 per second.
        EXPECT_NEAR(Frequency(Resample(sound.Samples(), 1.5f)), 450, 3) << EnumName(wave);
    }
}

TEST_F(AudioTest, ARecipeThatCannotBePlayedIsAContentError) {
    int number = 0;
    // Each breaks one rule: no layer at all, a length far beyond what memory could hold, a start
    // before zero, a frequency of 0, and an echo whose second number is 1.
    for (const char* recipe :
         {R"({"layers": []})", R"({"layers": [{"duration": 1e9}]})", R"({"layers": [{"start": -1}]})",
          R"({"layers": [{"frequency": [0, 100]}]})", R"({"layers": [{}], "echo": [0.1, 1]})"}) {
        const std::string address = "bad" + std::to_string(++number);
        Content::AddFile(address, recipe);
        EXPECT_THROW(LoadAsset<Sound>(address), ContentError) << recipe;
    }
}

TEST_F(AudioTest, TheLimiterHoldsAPileOfBlastsAndLeavesOneAlone) {
    const std::vector<float> one = LoadAsset<Sound>("sounds/breaks/explosion")->Samples();
    std::vector<float> mix = one;
    Limiter{}.Apply(mix);
    // Exact equality: a sound that needs no limiting must pass through bit for bit.
    EXPECT_EQ(mix, one);

    // As loud as 32 explosions that start on the same sample. A new Limiter follows, so nothing
    // carries over from the first.
    for (float& sample : mix) sample *= 32;
    Limiter{}.Apply(mix);
    EXPECT_NEAR(Peak(mix), Limiter::Ceiling, 1e-4);
}

TEST_F(AudioTest, ALoopRestsInAPauseAndEndsWithItsObjectWhileAOneShotRingsOut) {
    auto& speaker = Provide<Speaker>(std::make_unique<CountingSpeaker>());
    const Ref<AudioSource> source = SceneObject::Create("Wheel")->Add<AudioSource>();
    source->clip = LoadAsset<Sound>("sounds/ui/tick");
    source->loop = true;
    source->Play();
    world.SetPaused(true);
    // Read without a tick in between, so the pause has to silence the loop at once.
    EXPECT_EQ(speaker.loops, 0);
    world.SetPaused(false);
    EXPECT_EQ(speaker.loops, 1);
    source->Object().SetActive(false);
    EXPECT_EQ(speaker.loops, 0);

    source->Object().SetActive(true);
    source->PlayOneShot(source->clip);
    source->Object().Destroy();
    world.Tick(0.01);
    // Stop would have cleared this count as well, so 1 also shows that no Stop came after the
    // one-shot.
    EXPECT_EQ(speaker.oneShots, 1);
}

TEST_F(AudioTest, TheDeviceTakesMoreVoicesThanItHasChannelsAndMayBeMissing) {
    // No SDL driver has this name, so opening fails as on a machine without sound. The dummy
    // driver below opens without any hardware.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Speaker::Open());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    ASSERT_TRUE(speaker);
    const Asset<Sound> sound = LoadAsset<Sound>("sounds/shots/pistol");
    // Nothing is asserted afterwards: the test is that a hundred looping voices are accepted and
    // then stopped.
    for (int voice = 0; voice < 100; ++voice) speaker->Play({*sound, {}, 1, float(voice) / 10, true});
    speaker->Stop({});
}

}  // namespace
}  // namespace engine
