/*
 * Synthesises clips of known pitch, runs them through AnalyzeClip and checks the chroma track that
 * comes back: which note its frames name, what they say once the sound stops, and how they line up
 * in time. Pitch classes are semitones counted up from A, so A is 0 and G# is 11. The mapping from
 * frequency to pitch class is also checked alone, without audio.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/analysis/analyzer.h"
#include "platform/analysis/long_frames.h"
#include "tests/platform/analysis/synth_clips.h"

namespace engine::analysis {
namespace {

const char* const kNames[] = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};

struct ToneCase {
    int rate;
    double octaveOfA;  // the A the pitch class counts up from, in Hz
};

class PureToneChroma : public ::testing::TestWithParam<ToneCase> {};

TEST_P(PureToneChroma, EveryFrameNamesTheTonesPitchClass) {
    const ToneCase tone = GetParam();
    for (int pitchClass = 0; pitchClass < kPitchClasses; ++pitchClass) {
        // Each semitone multiplies the frequency by 2^(1/12): from 110 Hz, pitch class 3 is about
        // 130.8 Hz, a C.
        const double hz = tone.octaveOfA * std::pow(2.0, pitchClass / 12.0);
        const std::optional<AnalysisTracks> tracks =
            AnalyzeClip(testing::ToneClip(hz, 2.0, tone.rate));
        ASSERT_TRUE(tracks);
        // An empty track would let the loop below pass without checking anything.
        ASSERT_FALSE(tracks->chromas.empty());
        for (const ChromaFrame& frame : tracks->chromas) {
            EXPECT_EQ(frame.note, pitchClass)
                << kNames[pitchClass] << " at " << hz << " Hz, " << tone.rate
                << " Hz sampling, frame at " << frame.timestamp << " s";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, PureToneChroma,
                         ::testing::Values(ToneCase{22050, 110}, ToneCase{22050, 440},
                                           ToneCase{44100, 110}, ToneCase{44100, 440},
                                           ToneCase{48000, 110}, ToneCase{48000, 440},
                                           ToneCase{48000, 1760}));

TEST(PitchClass, NearestSemitoneOfConcertA) {
    EXPECT_EQ(PitchClassOf(440.0), 0);
    EXPECT_EQ(PitchClassOf(261.63), 3);   // C4
    EXPECT_EQ(PitchClassOf(415.30), 11);  // G#4
    EXPECT_EQ(PitchClassOf(27.5), 0);
    EXPECT_EQ(PitchClassOf(440.0 * std::pow(2.0, 0.45 / 12)), 0);  // 0.45 semitone sharp is still A
    EXPECT_EQ(PitchClassOf(440.0 * std::pow(2.0, 0.55 / 12)), 1);
}

TEST(ChromaTrack, SilenceKeepsThePreviousNote) {
    // The tone fills only the first of three seconds, so the clip ends in silence.
    audio::AudioClip clip = testing::SilentClip(3.0);
    testing::AddTone(clip, 440.0 * std::pow(2.0, 5 / 12.0), 0.0, 1.0, 0.5f);  // D
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(clip);
    ASSERT_TRUE(tracks);
    ASSERT_FALSE(tracks->chromas.empty());
    EXPECT_EQ(tracks->chromas.back().note, 5);
}

TEST(ChromaTrack, FramesTileTheClip) {
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(testing::ToneClip(440, 3.0));
    ASSERT_TRUE(tracks);
    // Holds the end of the frame before, so a gap or an overlap both fail.
    float expected = 0;
    for (const ChromaFrame& frame : tracks->chromas) {
        EXPECT_NEAR(frame.timestamp, expected, 1e-4);
        EXPECT_GT(frame.length, 0.05f);
        expected = frame.timestamp + frame.length;
    }
    // The last frame may run past the clip's end but must not stop short of it.
    EXPECT_GE(expected, 3.0f);
}

}  // namespace
}  // namespace engine::analysis
