#include <gtest/gtest.h>

#include "platform/analysis/mono_signal.h"
#include "platform/analysis/onset_function.h"
#include "platform/analysis/onset_picker.h"
#include "tests/platform/analysis/synth_clips.h"

namespace engine::analysis {
namespace {

// Every clip gets a noise floor. Over digital silence the faint leakage of a pure tone's start
// and end reads as new energy; a louder floor hides it, as a recording's own floor does, but
// hiss at -54 dB holds a few chance peaks a minute, which a test of quiet notes cannot have.
constexpr float kToneFloor = 0.002f;    // about -54 dB
constexpr float kQuietFloor = 0.0005f;  // about -66 dB
constexpr float kQuietNote = 0.01f;     // 26 dB below each note of the chord
constexpr float kDither = 0.00005f;     // about -86 dB

// Onsets after the first 0.1 s: the noise floor starts with the clip, and that is an onset too.
std::vector<float> OnsetTimes(audio::AudioClip clip, float noiseFloor) {
    testing::AddNoiseFloor(clip, noiseFloor);
    const MonoSignal signal(clip);
    const std::optional<OnsetFunction> function =
        ComputeOnsetFunction(signal, StageProgress({}, 0, 1));
    if (!function) {
        ADD_FAILURE() << "the onset function stopped without being asked to";
        return {};
    }
    std::vector<float> times;
    for (const Onset& onset : PickOnsets(*function)) {
        if (onset.timestamp > 0.1f) times.push_back(onset.timestamp);
    }
    return times;
}

std::string Listed(const std::vector<float>& times) {
    std::string text;
    for (float time : times)
        text += std::to_string(time) + " ";
    return text;
}

struct SwellCase {
    const char* name;
    double attack;  // seconds
    float tremolo;  // depth of the wobble over the held notes
};

class SlowAttacks : public ::testing::TestWithParam<SwellCase> {};

// Bowed and pad notes: each new pitch swells in while the last one still sounds, with no
// energy jump a neighbouring-frame comparison could see. Within 80 ms: the picker places a slow
// attack 50 ms before its rise stands out, which suits a crowded mix, where the first part of a
// swell is masked; a lone clean swell like these is heard from its start, so it may come early.
TEST_P(SlowAttacks, EachNoteIsFoundOnceNearItsStart) {
    const SwellCase& swell = GetParam();
    const std::vector<double> starts = {0.5, 1.7, 2.9, 4.1, 5.3};
    const std::vector<double> pitches = {220.0, 277.2, 329.6, 246.9, 293.7};
    audio::AudioClip clip = testing::SilentClip(7.0);
    for (size_t i = 0; i < starts.size(); ++i) {
        const double end = i + 1 < starts.size() ? starts[i + 1] + 0.3 : 6.8;
        testing::AddSwell(clip, pitches[i], starts[i], end, swell.attack, 0.3f, swell.tremolo);
    }
    const std::vector<float> times = OnsetTimes(clip, kToneFloor);
    ASSERT_EQ(times.size(), starts.size()) << Listed(times);
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(times[i], starts[i], 0.08) << "note " << i << ": " << Listed(times);
}

INSTANTIATE_TEST_SUITE_P(Onsets, SlowAttacks,
                         ::testing::Values(SwellCase{"Bowed", 0.15, 0.0f},
                                           SwellCase{"Pad", 0.5, 0.0f},
                                           SwellCase{"PadWithTremolo", 0.5, 0.3f}),
                         [](const auto& param) { return std::string(param.param.name); });

// A quiet melody note a sixteenth after a loud chord: the chord must not raise the bar so far
// that the note is lost.
TEST(Onsets, QuietNoteRightAfterALoudChordIsFound) {
    const std::vector<double> chords = {0.5, 1.5, 2.5};
    constexpr double kSixteenth = 0.12;
    audio::AudioClip clip = testing::SilentClip(5.5);
    for (double chord : chords) {
        for (double hz : {196.0, 246.9, 293.7})
            testing::AddPluck(clip, hz, chord, 0.2f);
        testing::AddPluck(clip, 523.3, chord + kSixteenth, kQuietNote);
    }
    const std::vector<float> times = OnsetTimes(clip, kQuietFloor);
    ASSERT_EQ(times.size(), 2 * chords.size()) << Listed(times);
    for (size_t i = 0; i < chords.size(); ++i) {
        EXPECT_NEAR(times[2 * i], chords[i], 0.02) << Listed(times);
        EXPECT_NEAR(times[2 * i + 1], chords[i] + kSixteenth, 0.02) << Listed(times);
    }
}

// Dither or codec noise far below hearing, after digital silence (a song's silent end): the log
// compression sees new energy there, but it is no note.
TEST(Onsets, InaudibleNoiseAfterSilenceIsNoOnset) {
    const std::vector<double> clicks = {0.5, 1.5};
    audio::AudioClip clip = testing::ClickClip(clicks, 5.0);
    audio::AudioClip dither = testing::SilentClip(5.0);
    testing::AddNoiseFloor(dither, kDither);
    for (size_t i = static_cast<size_t>(3.0 * clip.frequency); i < clip.samples.size(); ++i)
        clip.samples[i] += dither.samples[i];
    const std::vector<float> times = OnsetTimes(clip, 0.0f);
    ASSERT_EQ(times.size(), clicks.size()) << Listed(times);
    for (size_t i = 0; i < clicks.size(); ++i)
        EXPECT_NEAR(times[i], clicks[i], 0.02) << Listed(times);
}

TEST(Onsets, TremoloOfAHeldNoteIsNoOnset) {
    audio::AudioClip clip = testing::SilentClip(8.0);
    testing::AddSwell(clip, 261.6, 0.5, 7.5, 0.05, 0.4f, 0.4f);
    const std::vector<float> times = OnsetTimes(clip, kToneFloor);
    ASSERT_EQ(times.size(), 1u) << Listed(times);
    EXPECT_NEAR(times[0], 0.5, 0.05);
}

struct CutCase {
    const char* name;
    void (*addNote)(audio::AudioClip& clip);  // one note from 0.5 s, still loud at the cut at 1.5 s
};

class CutWhileRinging : public ::testing::TestWithParam<CutCase> {};

// The clip stops in the middle of a note: the cut is a click, not the start of a note, and an
// own song that ends abruptly must not get a drop at its very end.
TEST_P(CutWhileRinging, TheCutIsNoOnset) {
    audio::AudioClip clip = testing::SilentClip(1.5);
    GetParam().addNote(clip);
    const std::vector<float> times = OnsetTimes(clip, kToneFloor);
    ASSERT_EQ(times.size(), 1u) << Listed(times);
    EXPECT_NEAR(times[0], 0.5, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Onsets, CutWhileRinging,
    ::testing::Values(
        CutCase{"HeldTone",
                [](audio::AudioClip& clip) { testing::AddTone(clip, 220, 0.5, 1.5, 0.4f); }},
        CutCase{"Pluck", [](audio::AudioClip& clip) { testing::AddPluck(clip, 330, 0.5, 0.4f); }},
        CutCase{"Chord",
                [](audio::AudioClip& clip) {
                    for (double hz : {196.0, 246.9, 293.7})
                        testing::AddSwell(clip, hz, 0.5, 4, 0.02, 0.2f);
                }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::analysis
