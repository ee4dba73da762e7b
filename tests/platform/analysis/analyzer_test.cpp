/*
 * Runs AnalyzeClip on synthetic clips whose content is known and compares the tracks with it:
 * clicks for onsets, tempo and beats, tones for volume, silence for the empty cases. The result is
 * an optional that comes back empty when the progress callback asks to stop, so the other tests
 * first assert that it holds tracks. A clip that is too short still gives tracks, with empty
 * lists.
 */
#include "platform/analysis/analyzer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/platform/analysis/synth_clips.h"

namespace engine::analysis {
namespace {

// Evenly spaced times, with `until` itself excluded: first 0.25, interval 0.5 and until 30 give 60
// clicks, the last at 29.75.
std::vector<double> Clicks(double first, double interval, double until) {
    std::vector<double> times;
    for (double t = first; t < until; t += interval)
        times.push_back(t);
    return times;
}

TEST(AnalyzeClip, ClipsShorterThanASecondGiveEmptyTracks) {
    // Just under a second, no length at all, and a clip that was never filled.
    for (const audio::AudioClip& clip :
         {testing::ToneClip(440, 0.99), testing::SilentClip(0.0), audio::AudioClip{}}) {
        const std::optional<AnalysisTracks> tracks = AnalyzeClip(clip);
        ASSERT_TRUE(tracks);
        // The duration is reported even when nothing was analysed.
        EXPECT_NEAR(tracks->duration, clip.Length(), 1e-6);
        EXPECT_EQ(tracks->tempo, 0);
        EXPECT_TRUE(tracks->onsets.empty() && tracks->beats.empty() && tracks->chromas.empty() &&
                    tracks->segments.empty() && tracks->volumes.empty());
    }
}

TEST(AnalyzeClip, FindsEveryClickOnceAndNothingElse) {
    // Unevenly spaced, so no steady beat helps to find them; the closest pair, 3.2 and 3.3, is a
    // tenth of a second apart.
    const std::vector<double> clicks = {0.5, 1.1, 1.35, 2.0, 3.2, 3.3, 4.75};
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(testing::ClickClip(clicks, 6.0));
    ASSERT_TRUE(tracks);
    // Must hold before the loop, which pairs onsets and clicks by index; one extra or missing
    // onset would shift all pairs after it.
    ASSERT_EQ(tracks->onsets.size(), clicks.size());
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_NEAR(tracks->onsets[i].timestamp, clicks[i], 0.02) << "click " << i;
        EXPECT_GT(tracks->onsets[i].strength, 0.0f);
        EXPECT_LE(tracks->onsets[i].strength, 1.0f);
    }
}

TEST(AnalyzeClip, SilenceHasNoOnsetsAndOneSegment) {
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(testing::SilentClip(20.0));
    ASSERT_TRUE(tracks);
    EXPECT_TRUE(tracks->onsets.empty());
    ASSERT_EQ(tracks->segments.size(), 1u);
    // The single segment covers the whole clip.
    EXPECT_FLOAT_EQ(tracks->segments[0].length, 20.0f);
}

TEST(AnalyzeClip, SteadyClicksGiveTheirTempoAndBeats) {
    const std::vector<double> clicks = Clicks(0.25, 0.5, 30.0);  // 120 bpm
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(testing::ClickClip(clicks, 30.0));
    ASSERT_TRUE(tracks);
    EXPECT_NEAR(tracks->tempo, 120.0, 2.0);
    ASSERT_GT(tracks->beats.size(), 50u);
    for (float beat : tracks->beats) {
        // The first 0.25 takes off the time of the first click, the second moves the range so that
        // early beats come out negative. A beat at 1.24 gives fmod(1.24, 0.5) - 0.25 = -0.01, that
        // is 0.01 s before the click at 1.25.
        const double phase =
            std::fmod(beat - 0.25 + 0.25, 0.5) - 0.25;  // distance to the nearest click
        EXPECT_LT(std::abs(phase), 0.03) << "beat at " << beat;
    }
}

// The beat search would go on beating through a silent start and end; beats stay within a
// quarter beat of the first and last click.
TEST(AnalyzeClip, BeatsStayWhereTheMusicIs) {
    // `until` is 20.1 and not 20 so that the click at 20 s is included.
    const std::vector<double> clicks = Clicks(4.0, 0.5, 20.1);  // 120 bpm from 4 s to 20 s
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(testing::ClickClip(clicks, 30.0));
    ASSERT_TRUE(tracks);
    ASSERT_GT(tracks->beats.size(), 25u);
    // 0.125 s is a quarter of the 0.5 s beat, so the beats must lie between 3.875 and 20.125 s.
    EXPECT_GE(tracks->beats.front(), clicks.front() - 0.125);
    EXPECT_LE(tracks->beats.back(), clicks.back() + 0.125);
    EXPECT_NEAR(tracks->beats.back(), clicks.back(), 0.03);
    EXPECT_NEAR(tracks->tempo, 120.0, 2.0);
}

TEST(AnalyzeClip, VolumeIsTheRmsOfTheMix) {
    audio::AudioClip clip = testing::SilentClip(2.0, 44100, 2);
    // The tone fills the first of the two seconds and the rest stays silent, so the first and last
    // volumes have known values.
    testing::AddTone(clip, 441, 0.0, 1.0, 0.5f);
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(clip);
    ASSERT_TRUE(tracks);
    ASSERT_FALSE(tracks->volumes.empty());
    // The RMS of a sine is its amplitude over the root of two, here about 0.354.
    EXPECT_NEAR(tracks->volumes.front().rms, 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(tracks->volumes.back().rms, 0.0, 1e-6);
    // Puts the last entry's timestamp between 1.9 and 2.0 s: the volumes reach the end of the
    // clip.
    EXPECT_NEAR(tracks->volumes.back().timestamp + 0.05, 2.0, 0.05);
}

TEST(AnalyzeClip, SameClipGivesIdenticalTracks) {
    audio::AudioClip clip = testing::ClickClip(Clicks(0.3, 0.37, 12.0), 12.0);
    testing::AddTone(clip, 330, 2.0, 9.0, 0.3f);
    const std::optional<AnalysisTracks> first = AnalyzeClip(clip);
    const std::optional<AnalysisTracks> second = AnalyzeClip(clip);
    ASSERT_TRUE(first && second);
    // Compared as printed text, so a difference in any track shows up in the failure message.
    EXPECT_EQ(nlohmann::ordered_json(*first).dump(), nlohmann::ordered_json(*second).dump());
}

TEST(AnalyzeClip, ProgressRisesToOne) {
    std::vector<float> reports;
    const std::optional<AnalysisTracks> tracks =
        AnalyzeClip(testing::ToneClip(440, 10.0), [&](float fraction) {
            // Returning true lets the analysis go on; the next test returns false to end it.
            reports.push_back(fraction);
            return true;
        });
    ASSERT_TRUE(tracks);
    ASSERT_GT(reports.size(), 2u);
    // Equal neighbours are allowed; a step back is not.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_GE(reports.front(), 0.0f);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
}

TEST(AnalyzeClip, StopsWhenProgressSaysSo) {
    // 0 stops at the first report. 1 is refused only by the report of 1.0, so even a stop at the
    // very end gives no tracks.
    for (const float stopAt : {0.0f, 0.3f, 0.8f, 1.0f}) {
        const std::optional<AnalysisTracks> tracks = AnalyzeClip(
            testing::ToneClip(440, 10.0), [&](float fraction) { return fraction < stopAt; });
        EXPECT_FALSE(tracks) << "stop at " << stopAt;
    }
}

}  // namespace
}  // namespace engine::analysis
