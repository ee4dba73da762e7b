/*
 * Checks which device drives the mixer and at what rate: the null device when SDL has no usable
 * driver, the SDL device run against SDL's disk driver, and the null device's conversion of
 * elapsed time into whole frames. SDL takes its driver from environment variables, so they are set
 * before a device is opened and unset again afterwards. Opening a device or changing its rate also
 * changes the mixer's rate, which is why the assertions look at both objects.
 */
#include "platform/audio/output_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_output_device.h"
#include "platform/audio/sdl_output_device.h"
#include "platform/engine/log.h"
#include "tests/platform/audio/test_signals.h"

namespace engine::audio {
namespace {

TEST(OpenOutputDevice, WithoutASoundDeviceFallsBackToTheNullDeviceAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "tidemark-no-such-driver", 1);
    Mixer mixer(48000);
    LogCapture log;

    std::unique_ptr<OutputDevice> device = OpenOutputDevice(mixer, 48000);

    // Unset before the first ASSERT, which returns from the test on failure and would leave the
    // variable in place for later tests in the same process.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(dynamic_cast<NullOutputDevice*>(device.get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no sound device"));
    EXPECT_EQ(mixer.OutputRate(), 48000);
    EXPECT_EQ(mixer.LatencySeconds(), 0.0);
}

TEST(SdlOutputDevice, OpenFailureIsAnErrorNotACrash) {
    setenv("SDL_AUDIODRIVER", "tidemark-no-such-driver", 1);
    Mixer mixer(48000);
    auto device = SdlOutputDevice::Open(mixer, 48000);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(device.ok());
    EXPECT_NE(device.error().find("SDL audio"), std::string::npos) << device.error();
}

// SDL's disk driver stands in for a sound card: it pulls the mixer on SDL's audio thread and
// writes what it gets to a file, so the real device path runs without speakers.
class SdlDiskDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::vector<float> Recorded() const {
        // The file is read as bare float samples with no header. The division rounds down to whole
        // floats, so 4099 bytes would give 1024 samples, and the copy length comes from that count
        // and cannot run past the bytes read.
        std::vector<std::byte> bytes = testing::ReadBytes(output);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
    // Must be declared before output, whose initializer uses it.
    testing::TempDir dir;
    std::filesystem::path output = dir / "out.raw";
};

TEST_F(SdlDiskDevice, PlaysTheMixedSourcesAtTheRateItReports) {
    Mixer mixer(48000);
    AudioSource source(mixer);
    // The clip's 44100 Hz differs from the device's 56000 Hz on purpose. Played without
    // resampling, the tone would measure about 559 Hz instead of 440.
    source.SetClip(std::make_shared<const AudioClip>(testing::Tone(440, 5, 44100)));
    source.Play();
    {
        // The inner block destroys the device before the file is read, so nothing is still writing
        // to it.
        auto device = SdlOutputDevice::Open(mixer, 56000);
        ASSERT_TRUE(device.ok()) << device.error();
        EXPECT_EQ(device.value()->OutputRate(), 56000);
        EXPECT_EQ(mixer.OutputRate(), 56000);
        EXPECT_NEAR(mixer.LatencySeconds(), 2.0 * SdlOutputDevice::kBufferFrames / 56000, 1e-9);
        // At real-time pace 300 ms is 16800 frames. The check below needs just over 4096 stereo
        // frames, which leaves room for a slow start.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::vector<float> recorded = Recorded();
    ASSERT_GT(recorded.size(), 2u * 4096) << "the device pulled too little to measure";
    EXPECT_NEAR(testing::MeasureHz(recorded, 2, 56000), 440.0, 1.0);
    EXPECT_GT(source.timeSamples(), 0) << "the source moves with what the device pulled";
}

TEST_F(SdlDiskDevice, RateChangeReopensAndTheMixerFollows) {
    Mixer mixer(48000);
    auto device = SdlOutputDevice::Open(mixer, 48000);
    ASSERT_TRUE(device.ok()) << device.error();
    device.value()->SetOutputRate(56000);
    EXPECT_EQ(device.value()->OutputRate(), 56000);
    EXPECT_EQ(mixer.OutputRate(), 56000);
}

// One run of equal steps: step is in seconds, and expectedFrames is the total after all the steps.
struct AdvanceCase {
    const char* label;
    int rate;
    double step;
    int steps;
    int64_t expectedFrames;
};

class NullDeviceAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(NullDeviceAdvance, MixesTheFramesOfTheSummedTime) {
    const AdvanceCase& c = GetParam();
    Mixer mixer(c.rate);
    NullOutputDevice device(mixer, c.rate);
    for (int i = 0; i < c.steps; ++i)
        device.Advance(c.step);
    EXPECT_EQ(device.FramesMixed(), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NullDeviceAdvance,
    ::testing::Values(AdvanceCase{"Thirds", 56000, 1.0 / 3, 3, 56000},
                      AdvanceCase{"FrameSteps", 44100, 1.0 / 60, 3600, 44100 * 60},
                      AdvanceCase{"LessThanAFrameEachTime", 48000, 1e-5, 100000, 48000},
                      AdvanceCase{"PartialFrameCarries", 48000, 1.5 / 48000, 3, 4},
                      AdvanceCase{"LongStep", 48000, 10.0, 1, 480000}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(NullOutputDevice, RateChangeStartsCountingAtTheNewRate) {
    Mixer mixer(48000);
    NullOutputDevice device(mixer, 48000);
    device.Advance(0.5);
    device.SetOutputRate(56000);
    device.Advance(0.5);
    EXPECT_EQ(mixer.OutputRate(), 56000);
    // Half a second at 56000 Hz. The 24000 frames from before the rate change are no longer in the
    // count.
    EXPECT_EQ(device.FramesMixed(), 28000);
}

}  // namespace
}  // namespace engine::audio
