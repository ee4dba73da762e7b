/*
 * Checks how a source keeps its place in a clip and what it adds to the mix, with no sound
 * hardware. A test gives the source a clip, starts it, then moves playback either by advancing the
 * null device's virtual clock or by pulling frames straight from the mixer. Both ways consume clip
 * frames, so a position read back reflects the sum of the two. Results are judged by that
 * position, by mixed samples of known value or by measured pitch. The threading test instead mixes
 * on a real thread while sources come and go.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/null_output_device.h"
#include "tests/platform/audio/test_signals.h"

namespace engine::audio {
namespace {

using testing::MeasureHz;
using testing::Tone;

std::shared_ptr<const AudioClip> ToneClip(double hz, double seconds, int frequency,
                                          int channels = 1) {
    return std::make_shared<const AudioClip>(Tone(hz, seconds, frequency, channels));
}

// Every frame is the same, so a mixed value can be checked without knowing the playback position.
// The size of `frame` sets the channel count: {0.4f} is mono, {0.2f, -0.2f} is stereo.
std::shared_ptr<const AudioClip> ConstantClip(std::vector<float> frame, int frames,
                                              int frequency = 48000) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = static_cast<int>(frame.size());
    clip->frequency = frequency;
    for (int i = 0; i < frames; ++i)
        clip->samples.insert(clip->samples.end(), frame.begin(), frame.end());
    return clip;
}

// A mixer pulled by the null device, as in a headless run.
class HeadlessAudio : public ::testing::Test {
  protected:
    // Declared first because the device and the source are built from it, which also means it is
    // destroyed after both.
    Mixer mixer{48000};
    NullOutputDevice device{mixer, 48000};
    AudioSource source{mixer};

    // Pulls from the mixer without going through the device, yet still moves playing sources
    // forward. The result is interleaved stereo: frame n has its left sample at 2n and its right
    // at 2n + 1.
    std::vector<float> MixFrames(size_t frames) {
        std::vector<float> out(frames * 2);
        mixer.Mix(out);
        return out;
    }
};

struct ClockCase {
    const char* label;
    int clipRate;
    int outputRate;
    double step;
    int steps;
    int64_t expectedFrames;  // clip frames after steps * step seconds
};

class SourceClock : public HeadlessAudio, public ::testing::WithParamInterface<ClockCase> {};

// The 60-second clip outlasts the longest case, 10 seconds, so neither the end nor a loop can
// affect the count.
TEST_P(SourceClock, TimeAdvancesExactlyWithTheVirtualClock) {
    const ClockCase& c = GetParam();
    device.SetOutputRate(c.outputRate);
    source.SetClip(ToneClip(440, 60, c.clipRate));
    source.Play();

    // Small steps expose rounding that builds up. At 56000 Hz a step of 1/144 s is 388.89 output
    // frames; dropping the fraction each time would lose 1280 output frames over 1440 steps, about
    // 504 frames of the 22050 Hz clip.
    for (int i = 0; i < c.steps; ++i)
        device.Advance(c.step);

    EXPECT_EQ(source.timeSamples(), c.expectedFrames);
    EXPECT_DOUBLE_EQ(source.time(), static_cast<double>(c.expectedFrames) / c.clipRate);
}

// Each expected count is steps * step * clipRate: 500 steps of 0.02 s are 10 s, so a 44100 Hz clip
// stands at 441000. The output rate must not enter into it.
INSTANTIATE_TEST_SUITE_P(
    Rates, SourceClock,
    ::testing::Values(ClockCase{"SameRateFrames", 48000, 48000, 1.0 / 60, 600, 480000},
                      ClockCase{"ClipSlowerThanOutput", 44100, 48000, 1.0 / 60, 600, 441000},
                      ClockCase{"FixedStepsAt56k", 44100, 56000, 0.02, 500, 441000},
                      ClockCase{"OddStepAt56k", 22050, 56000, 1.0 / 144, 1440, 220500},
                      ClockCase{"ClipFasterThanOutput", 96000, 44100, 1.0 / 60, 300, 480000}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(HeadlessAudio, PauseHoldsThePositionAndUnPauseContinuesFromIt) {
    source.SetClip(ToneClip(440, 10, 48000));
    source.Play();
    device.Advance(1.0);
    source.Pause();
    // This second passes while paused and must not count: the position stays at 1.0 and later
    // reaches 1.5, not 2.5.
    device.Advance(1.0);

    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 1.0);

    source.UnPause();
    device.Advance(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 1.5);
}

TEST_F(HeadlessAudio, StopRewindsAndUnPauseDoesNotRestartIt) {
    source.SetClip(ToneClip(440, 10, 48000));
    source.Play();
    device.Advance(2.0);
    source.Stop();

    EXPECT_EQ(source.timeSamples(), 0);
    // UnPause resumes a paused source only. After Stop there is nothing to resume, so the second
    // that follows leaves the position at 0.
    source.UnPause();
    device.Advance(1.0);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(HeadlessAudio, PlayStartsFromTheCurrentPosition) {
    source.SetClip(ToneClip(440, 60, 48000));
    source.SetTime(42.0);
    source.Play();
    device.Advance(0.5);
    EXPECT_DOUBLE_EQ(source.time(), 42.5);
}

// 2.25 s through a one-second clip wraps twice and leaves 0.25 s.
TEST_F(HeadlessAudio, LoopingClipWrapsAround) {
    source.SetClip(ToneClip(440, 1.0, 48000));
    source.SetLoop(true);
    source.Play();
    device.Advance(2.25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
}

TEST_F(HeadlessAudio, ResampledLoopWrapsAroundToo) {
    source.SetClip(ToneClip(440, 1.0, 44100));
    source.SetLoop(true);
    source.Play();
    device.Advance(2.5);
    EXPECT_TRUE(source.isPlaying());
    // 2.5 s at 44100 Hz is 110250 clip frames; less two full passes of 44100, that leaves 22050.
    EXPECT_EQ(source.timeSamples(), 22050);
    // One second of output starting from the clip's middle crosses the loop seam once. The clip
    // holds 440 whole cycles, so the tone itself has no jump there and a wrong pitch would come
    // from the wrap.
    std::vector<float> out = MixFrames(48000);
    EXPECT_NEAR(MeasureHz(out, 2, 48000), 440.0, 0.5) << "the wrap must not break the waveform";
}

TEST_F(HeadlessAudio, LoopTurnedOnJustBeforeTheEndKeepsTheSoundGoing) {
    source.SetClip(ToneClip(440, 1.0, 44100));
    source.Play();
    device.Advance(0.999);  // the resampler has already read to the clip's end

    source.SetLoop(true);
    // Carries playback from 0.999 s past the clip's end at 1.0 s, so the source can only still be
    // playing if the late loop flag was honoured.
    device.Advance(0.1);

    EXPECT_TRUE(source.isPlaying());
    std::vector<float> out = MixFrames(24000);
    EXPECT_NEAR(MeasureHz(out, 2, 48000), 440.0, 0.5);
}

TEST_F(HeadlessAudio, ClipPlayedToItsEndStopsRewindsAndCanPlayAgain) {
    source.SetClip(ToneClip(440, 1.0, 44100));
    source.Play();
    device.Advance(1.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);

    source.Play();
    std::vector<float> out = MixFrames(24000);
    // 24000 output frames at 48000 Hz are half a second, which is 22050 frames of the 44100 Hz
    // clip. A count that started anywhere but 0 would show here.
    EXPECT_EQ(source.timeSamples(), 22050);
    EXPECT_NEAR(MeasureHz(out, 2, 48000), 440.0, 0.5)
        << "the replay starts clean, not from the old tail";
}

// The clip is a ramp at the output rate, so no resampling alters its samples and each value
// identifies its own index.
TEST_F(HeadlessAudio, TimeWriteIsAccurateToTheSample) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 1;
    clip->frequency = 48000;
    for (int i = 0; i < 48000; ++i)
        clip->samples.push_back(static_cast<float>(i) / 48000.0f);
    source.SetClip(clip);

    source.SetTimeSamples(12345);
    EXPECT_EQ(source.timeSamples(), 12345);
    source.Play();
    // Two stereo frames: out[0] and out[2] are the left samples of the first and the second.
    std::vector<float> out = MixFrames(2);
    EXPECT_FLOAT_EQ(out[0], clip->samples[12345]) << "the first frame played is the one written";
    EXPECT_FLOAT_EQ(out[2], clip->samples[12346]);

    source.SetTime(0.5);
    EXPECT_EQ(source.timeSamples(), 24000);
    source.SetTime(99.0);
    EXPECT_EQ(source.timeSamples(), 47999) << "a time past the end is clamped to the last frame";
}

TEST_F(HeadlessAudio, RateChangeKeepsPitchAndClipTime) {
    source.SetClip(ToneClip(440, 5, 44100));
    source.Play();
    device.Advance(1.0);

    device.SetOutputRate(56000);

    // Positions count clip frames, so changing the output rate alone must not move them.
    EXPECT_EQ(source.timeSamples(), 44100);
    // 28000 frames at the new 56000 Hz are half a second, hence the 22050 clip frames added below.
    std::vector<float> out = MixFrames(28000);
    EXPECT_NEAR(MeasureHz(out, 2, 56000), 440.0, 0.5);
    EXPECT_EQ(source.timeSamples(), 44100 + 22050);
}

struct RateChangeCase {
    const char* label;
    int clipRate;
    int outputRate;  // the device opens at 48000 and moves to this
};

class SourceRateChange : public HeadlessAudio,
                         public ::testing::WithParamInterface<RateChangeCase> {};

// A clip whose every sample is its own time in seconds / 10, so the mix shows where it plays.
std::shared_ptr<const AudioClip> TimeRampClip(int frequency, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 1;
    clip->frequency = frequency;
    // Five seconds of ramp peak just under 0.5, well inside full scale, so the mixer's clamp
    // cannot flatten the values that tell the time.
    const auto frames = static_cast<int>(seconds * frequency);
    for (int i = 0; i < frames; ++i)
        clip->samples.push_back(static_cast<float>(i) / static_cast<float>(frequency) / 10.0f);
    return clip;
}

// Compares the reported position with the sound itself. The two could drift apart if a rate change
// dropped or replayed audio that had been read ahead for the old rate.
TEST_P(SourceRateChange, PlayingSourceGoesOnFromWhereItWas) {
    const RateChangeCase& c = GetParam();
    source.SetClip(TimeRampClip(c.clipRate, 5.0));
    source.Play();
    device.Advance(2.0);

    device.SetOutputRate(c.outputRate);
    device.Advance(0.5);

    // 2.0 s before the change and 0.5 s after it make 5/2 seconds; at 44100 Hz that is 110250
    // frames.
    EXPECT_EQ(source.timeSamples(), c.clipRate * 5 / 2);
    // Half a second more: the clip plays at 2.5 s and the next frame mixed is its sample there.
    std::vector<float> out = MixFrames(static_cast<size_t>(c.outputRate / 100));
    // A hundredth of a second was mixed, so the last frame lies near 2.51 s. The mono clip feeds
    // both sides, so the final right sample serves; the tolerance allows 5 ms either way.
    EXPECT_NEAR(out.back() * 10.0f, 2.51f, 0.005f) << "what plays is where the clock is";
}

INSTANTIATE_TEST_SUITE_P(Rates, SourceRateChange,
                         ::testing::Values(RateChangeCase{"SameRateToResampled", 48000, 44100},
                                           RateChangeCase{"ResampledToSameRate", 44100, 44100},
                                           RateChangeCase{"ResampledToResampled", 44100, 56000},
                                           RateChangeCase{"SameRateToFaster", 48000, 96000}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(HeadlessAudio, VolumeScalesAndSourcesAdd) {
    AudioSource other(mixer);
    source.SetClip(ConstantClip({0.4f}, 4800));
    other.SetClip(ConstantClip({0.2f, -0.2f}, 4800));
    source.SetVolume(0.5f);
    source.Play();
    other.Play();

    std::vector<float> out = MixFrames(4);

    EXPECT_FLOAT_EQ(out[0], 0.4f);  // 0.2 (mono, both sides) + 0.2 (left)
    EXPECT_FLOAT_EQ(out[1], 0.0f);  // 0.2 + -0.2 (right)
}

// Each clip is within range by itself; only the sums, 1.5 and -1.1, go beyond it. The clamp
// therefore has to act on the total and on both signs.
TEST_F(HeadlessAudio, LoudSumsAreClampedToFullScale) {
    AudioSource other(mixer);
    source.SetClip(ConstantClip({0.8f, -0.8f}, 4800));
    other.SetClip(ConstantClip({0.7f, -0.3f}, 4800));
    source.Play();
    other.Play();

    std::vector<float> out = MixFrames(4);

    EXPECT_FLOAT_EQ(out[0], 1.0f);   // 0.8 + 0.7
    EXPECT_FLOAT_EQ(out[1], -1.0f);  // -0.8 + -0.3
}

TEST_F(HeadlessAudio, DestroyedSourceIsNoLongerMixed) {
    source.SetClip(ConstantClip({0.25f}, 4800));
    source.Play();
    {
        AudioSource gone(mixer);
        gone.SetClip(ConstantClip({0.5f}, 4800));
        gone.Play();
        EXPECT_FLOAT_EQ(MixFrames(1)[0], 0.75f);
    }
    EXPECT_FLOAT_EQ(MixFrames(1)[0], 0.25f);
}

struct EnableCase {
    const char* label;
    bool hasClip;
    bool playOnAwake;
    bool playsAfterEnable;
};

class SourceEnable : public HeadlessAudio, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(SourceEnable, EnablingPlaysOnlyAClipSetToPlayOnAwake) {
    const EnableCase& c = GetParam();
    if (c.hasClip) source.SetClip(ToneClip(440, 1, 48000));
    source.SetPlayOnAwake(c.playOnAwake);
    source.OnEnable();
    EXPECT_EQ(source.isPlaying(), c.playsAfterEnable);
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceEnable,
                         ::testing::Values(EnableCase{"ClipAndPlayOnAwake", true, true, true},
                                           EnableCase{"NoClip", false, true, false},
                                           EnableCase{"PlayOnAwakeOff", true, false, false}),
                         [](const auto& test) { return std::string(test.param.label); });

// One second of the first clip has played before the disable. That position must not carry over to
// the clip set while disabled.
TEST_F(HeadlessAudio, DisableStopsAndANewClipPlaysFromItsStartWhenEnabled) {
    source.SetClip(ToneClip(440, 5, 48000));
    source.OnEnable();
    device.Advance(1.0);
    source.OnDisable();
    source.SetClip(ToneClip(220, 5, 48000));
    source.OnEnable();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
}

struct SpectrumCase {
    const char* label;
    int outputRate;
    double hz;
    // This is hz * 1024 / outputRate: 1500 * 1024 / 48000 = 32. The tones are chosen to give whole
    // numbers, so the peak sits on one bin and is not split between two.
    size_t expectedBin;
};

class SourceSpectrum : public HeadlessAudio, public ::testing::WithParamInterface<SpectrumCase> {};

TEST_P(SourceSpectrum, PureTonePeaksAtItsBin) {
    const SpectrumCase& c = GetParam();
    device.SetOutputRate(c.outputRate);
    source.SetClip(ToneClip(c.hz, 2, 44100));
    source.Play();
    // At 48000 Hz this plays 9600 frames, more than the 1024 the spectrum spans, and the
    // two-second clip is still sounding when it is read.
    device.Advance(0.2);

    std::vector<float> spectrum(kSpectrumBins);
    source.GetSpectrumData(spectrum);

    auto peak =
        static_cast<size_t>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
    EXPECT_EQ(peak, c.expectedBin);
    EXPECT_NEAR(spectrum[peak], 0.25f, 0.05f) << "a sine of amplitude 0.5 peaks near 0.25";
    EXPECT_LT(spectrum[peak + 20], 0.001f) << "Blackman-Harris keeps leakage far from the peak";
}

// Bin k is at k * rate / 1024 Hz.
INSTANTIATE_TEST_SUITE_P(Tones, SourceSpectrum,
                         ::testing::Values(SpectrumCase{"At48k", 48000, 1500.0, 32},
                                           SpectrumCase{"At56k", 56000, 875.0, 16},
                                           SpectrumCase{"At44k", 44100, 4306.640625, 100}),
                         [](const auto& test) { return std::string(test.param.label); });

// Makes no expectations: it passes by finishing without a crash or a hang, and gives a thread
// sanitizer overlapping calls to watch.
TEST(AudioThreading, SourcesComeAndGoWhileTheAudioThreadMixes) {
    Mixer mixer(48000);
    std::atomic<bool> running{true};
    std::thread audioThread([&] {
        std::vector<float> block(1024);
        while (running) {
            mixer.Mix(block);
            // A device callback comes back periodically; a spin would starve the main thread.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    auto clip = ToneClip(440, 0.1, 44100, 2);
    for (int i = 0; i < 300; ++i) {
        // Destroyed at the end of each pass, possibly while the other thread is inside Mix.
        AudioSource source(mixer);
        source.SetClip(clip);
        source.SetLoop(i % 2 == 0);
        source.Play();
        source.SetTime(0.05);
        // Every third pass replaces the clip of a source that is already playing, with one of
        // another rate, length and channel count.
        if (i % 3 == 0) source.SetClip(ToneClip(220, 0.05, 48000));
        source.Play();
    }
    // Must come before the join, since the thread's loop ends only when it sees this flag cleared.
    running = false;
    audioThread.join();
}

}  // namespace
}  // namespace engine::audio
