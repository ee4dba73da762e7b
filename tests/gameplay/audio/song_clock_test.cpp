#include "gameplay/audio/song_clock.h"
#include "app/run/frame_lengths.h"
#include "gameplay/audio/song_audio_output.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace gameplay_test {
namespace {

TEST(SongClockMaths, SongTimeAndAudioPositionAreOneLeadTimeApart) {
    struct Case {
        double songTime, audioPosition;
    };
    for (const Case& c : {Case{0, -2.3}, Case{2.3, 0}, Case{5, 2.7}, Case{182.3, 180}}) {
        EXPECT_NEAR(SongClock::AudioPositionFor(c.songTime), c.audioPosition, 1e-6) << c.songTime;
        EXPECT_NEAR(SongClock::SongTimeFor(c.audioPosition), c.songTime, 1e-6) << c.songTime;
    }
}

TEST(SongClockMaths, AFixedStepReadsTheAudioAheadByTheRestOfItsFrame) {
    struct Case {
        double time, frameTime, lag;
    };
    // Steps at 0.02 and 0.04 of a frame ending at 0.05; outside the steps time is the frame's.
    for (const Case& c : {Case{0.02, 0.05, 0.03}, Case{0.04, 0.05, 0.01}, Case{0.05, 0.05, 0}}) {
        engine::Time time;
        time.time = c.time;
        time.frameTime = c.frameTime;
        EXPECT_NEAR(SongClock::StepLag(time), c.lag, 1e-9) << c.time;
    }
}

TEST(SongClockMaths, TheOneRealignmentIsDueOnceTheAudioHasPlayedPastTheLeadTime) {
    struct Case {
        bool alreadyDone;
        double audioPosition;
        bool due;
    };
    for (const Case& c : {Case{false, 0, false}, Case{false, 2.29, false}, Case{false, 2.31, true},
                          Case{true, 2.31, false}, Case{true, 60, false}}) {
        EXPECT_EQ(SongClock::RealignmentDue(c.alreadyDone, c.audioPosition), c.due)
            << c.alreadyDone << " " << c.audioPosition;
    }
}

// The audio moves by whole samples of the 8 kHz test clip, both when it is set and when a frame
// carries it on, so against the song time it reads up to two samples off.
constexpr double kTwoSamples = 2.0 / 8000 + 1e-6;

// A song clock on an engine of its own, over a silent clip on the song output, whose null device
// moves the audio once a frame at its start, as in a headless run.
struct ClockRig {
    explicit ClockRig(double clipSeconds) {
        SongAudioOutput& output = engine.GetSubsystem<SongAudioOutput>();
        output.PrepareFor(8000);
        audio = std::make_unique<engine::audio::AudioSource>(output.mixer());
        audio->SetClip(Silence(clipSeconds));
        clock = std::make_unique<SongClock>(engine.time(), *audio);
    }
    // How far the audio is from where the song time puts it.
    double Offset() const {
        return clock->AudioPositionNow() - SongClock::AudioPositionFor(clock->SongTime());
    }

    engine::Engine engine;
    std::unique_ptr<engine::audio::AudioSource> audio;
    std::unique_ptr<SongClock> clock;
};

struct ClockPacing {
    const char* name;
    FrameRange frames;
    std::uint64_t seed;
    friend void PrintTo(const ClockPacing& pacing, std::ostream* out) { *out << pacing.name; }
};

// One run's life on the clock at a frame pacing: the start, the audio one lead time later, a
// sound card that began 30 ms early, the one realignment inside a fixed step, a death in a fixed
// step, the frozen continue screen, the resume, the continue, and the audio's end.
class SongClockPacingTest : public ::testing::TestWithParam<ClockPacing> {
  protected:
    SongClockPacingTest() : frames_(GetParam().frames, GetParam().seed) {
        rig.engine.AddHook(engine::FramePhase::FixedStep, [this] {
            if (onStep) onStep();
        });
    }
    // Frames until `done` holds between two of them, as the start routine's waits end.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 10000 && !done(); ++frame)
            rig.engine.Step(frames_.Next());
        ASSERT_TRUE(done());
    }
    void RunFor(double realSeconds) {
        const double end = rig.engine.time().unscaledTime + realSeconds;
        RunUntil([&] { return rig.engine.time().unscaledTime >= end; });
    }

    ClockRig rig{10.0};
    SongClock& clock = *rig.clock;
    std::function<void()> onStep;

  private:
    FrameLengths frames_;
};

TEST_P(SongClockPacingTest, KeepsTheAudioOneLeadTimeBehindThroughADeathAndAContinue) {
    RunUntil([&] { return rig.engine.time().time >= 0.1; });
    clock.Start();
    EXPECT_FLOAT_EQ(clock.SongTime(), 0);
    RunUntil([&] { return clock.SongTime() >= SongClock::kLeadTime; });
    clock.StartAudio();
    EXPECT_NEAR(rig.Offset(), 0, kTwoSamples) << "started where the song time puts it";
    rig.audio->SetTime(rig.audio->time() + 0.03);

    // At every step, as the walk does: realign once due; the death at song time 6.
    std::vector<double> beforeRealigning, afterRealigning;
    double realignedAt = -1, songAtDeath = -1, audioAtDeath = -1;
    onStep = [&] {
        if (clock.pause()) return;
        const bool realigned = clock.setupSong();
        if (!realigned) beforeRealigning.push_back(rig.Offset());
        const double position = clock.AudioPositionNow();
        clock.RealignAudio();
        if (!realigned && clock.setupSong()) realignedAt = position;
        if (clock.setupSong()) afterRealigning.push_back(rig.Offset());
        if (songAtDeath < 0 && clock.SongTime() >= 6.0f) {
            rig.engine.SetTimeScale(0);
            clock.Pause();
            clock.PauseAudio();
            songAtDeath = clock.SongTime();
            audioAtDeath = clock.AudioPositionNow();
        }
    };
    RunUntil([&] { return songAtDeath >= 0; });
    ASSERT_FALSE(beforeRealigning.empty());
    for (double offset : beforeRealigning)
        EXPECT_NEAR(offset, 0.03, kTwoSamples) << "not realigned before the lead time";
    EXPECT_GT(realignedAt, 2.3) << "realigned the first step the audio read past the lead time";
    EXPECT_LE(realignedAt, 2.3 + 0.02 + 1e-6);
    ASSERT_GT(afterRealigning.size(), 50u);
    for (double offset : afterRealigning)
        EXPECT_NEAR(offset, 0, kTwoSamples) << "every step after the realignment";
    EXPECT_NEAR(audioAtDeath, SongClock::AudioPositionFor(songAtDeath), kTwoSamples);

    // The continue screen (real time, frozen), the continue and the hint, frozen again.
    RunFor(2.0);
    clock.Resume();
    clock.PauseAudio();
    RunFor(1.0);
    EXPECT_NEAR(clock.SongTime(), songAtDeath, 1e-5) << "the paused span does not count";
    EXPECT_NEAR(clock.AudioPositionNow(), audioAtDeath, kTwoSamples) << "held where it died";

    // The touch that plays on.
    rig.engine.SetTimeScale(1);
    clock.ResumeAudio();
    afterRealigning.clear();
    RunUntil([&] { return clock.SongTime() >= 9.0f; });
    ASSERT_GT(afterRealigning.size(), 100u);
    for (double offset : afterRealigning)
        EXPECT_NEAR(offset, 0, kTwoSamples) << "every step after the continue";

    // Realigned once only: a later drift stays.
    rig.audio->SetTime(rig.audio->time() + 0.03);
    RunUntil([&] { return clock.SongTime() >= 10.0f; });
    EXPECT_NEAR(rig.Offset(), 0.03, kTwoSamples);
}

TEST_P(SongClockPacingTest, AfterTheAudioHasPlayedToItsEndItsPositionFollowsTheSongTime) {
    RunUntil([&] { return rig.engine.time().time >= 0.1; });
    clock.Start();
    RunUntil([&] { return clock.SongTime() >= SongClock::kLeadTime; });
    clock.StartAudio();
    onStep = [&] { clock.RealignAudio(); };
    // The 10 s clip ends at song time 12.3.
    RunUntil([&] { return clock.SongTime() >= 12.8f; });
    ASSERT_FALSE(rig.audio->isPlaying());
    EXPECT_EQ(clock.AudioPositionNow(), 0) << "the source itself is rewound";
    const double now = rig.engine.time().time;
    for (double before : {0.0, 0.01, 0.3}) {
        EXPECT_NEAR(clock.AudioPositionAt(now - before),
                    SongClock::AudioPositionFor(clock.SongTime() - before), 1e-5)
            << before << " s ago";
    }
}

// What the player hears is the source less the device's latency and the player's audio offset:
// the song time meets the heard audio, through a start, a realignment, a pause and a resume.
TEST(SongClockOutputDelay, TheHeardAudioIsOneLeadTimeBehindTheSongTime) {
    struct Case {
        double latency, offset;
    };
    for (const Case& c :
         {Case{0, 0}, Case{0.0427, 0}, Case{0.0427, 0.025}, Case{0.02, -0.03}, Case{0, 0.3}}) {
        ClockRig rig{10.0};
        rig.engine.GetSubsystem<SongAudioOutput>().mixer().SetLatencySeconds(c.latency);
        SongClock& clock = *rig.clock;
        clock.SetAudioOffset(c.offset);
        rig.engine.AddHook(engine::FramePhase::FixedStep, [&] { clock.RealignAudio(); });
        clock.Start();
        while (clock.SongTime() < SongClock::kLeadTime)
            rig.engine.Step();
        clock.StartAudio();
        while (clock.SongTime() < 5)
            rig.engine.Step();
        const double delay = c.latency + c.offset;
        EXPECT_NEAR(rig.Offset(), 0, kTwoSamples) << c.latency << " " << c.offset;
        EXPECT_NEAR(rig.audio->time() - clock.AudioPositionNow(), delay, kTwoSamples)
            << "the source plays ahead by the delay";
        rig.engine.SetTimeScale(0);
        clock.PauseAudio();
        rig.engine.RunFor(1);
        rig.engine.SetTimeScale(1);
        clock.ResumeAudio();
        while (clock.SongTime() < 6)
            rig.engine.Step();
        EXPECT_NEAR(rig.Offset(), 0, kTwoSamples) << "after a pause, " << c.latency;
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, SongClockPacingTest,
                         ::testing::Values(ClockPacing{"Fps10", {100, 100}, 1},
                                           ClockPacing{"Fps30", {1000.0 / 30, 1000.0 / 30}, 1},
                                           ClockPacing{"Fps45", {1000.0 / 45, 1000.0 / 45}, 1},
                                           ClockPacing{"Fps60", {1000.0 / 60, 1000.0 / 60}, 1},
                                           ClockPacing{"Fps144", {1000.0 / 144, 1000.0 / 144}, 1},
                                           ClockPacing{"Loaded", {4, 333}, 1},
                                           ClockPacing{"LoadedOtherSeed", {4, 333}, 2},
                                           ClockPacing{"LoadedThirdSeed", {4, 333}, 3}),
                         [](const ::testing::TestParamInfo<ClockPacing>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace gameplay_test
