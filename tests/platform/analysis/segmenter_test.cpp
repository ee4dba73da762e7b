/*
 * Builds long clips out of steady tones, runs AnalyzeClip on them and checks the sections it
 * reports: a boundary where the notes change, and sections that join up from the first second to
 * the last.
 */
#include "platform/analysis/analyzer.h"

#include <gtest/gtest.h>

#include "tests/platform/analysis/synth_clips.h"

namespace engine::analysis {
namespace {

TEST(Segments, ChangeOfMusicStartsASection) {
    audio::AudioClip clip = testing::SilentClip(40.0);
    testing::AddTone(clip, 220, 0.0, 20.0, 0.3f);    // A
    testing::AddTone(clip, 277.2, 0.0, 20.0, 0.3f);  // C#
    testing::AddTone(clip, 392, 20.0, 40.0, 0.3f);   // G
    // Three octaves above the 392 Hz tone, so it is a G too.
    testing::AddTone(clip, 3136, 20.0, 40.0, 0.2f);
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(clip);
    ASSERT_TRUE(tracks);
    ASSERT_EQ(tracks->segments.size(), 2u);
    EXPECT_NEAR(tracks->segments[1].start, 20.0, 1.0);
}

TEST(Segments, CoverTheWholeClipWithoutGaps) {
    // The six 10 s tones end at 60 s; the last second is silent and must still belong to a
    // section.
    audio::AudioClip clip = testing::SilentClip(61.0);
    const double notes[] = {220, 330, 247, 392, 294, 440};
    for (int part = 0; part < 6; ++part)
        testing::AddTone(clip, notes[part], part * 10.0, part * 10.0 + 10.0, 0.4f);
    const std::optional<AnalysisTracks> tracks = AnalyzeClip(clip);
    ASSERT_TRUE(tracks);
    ASSERT_FALSE(tracks->segments.empty());
    EXPECT_EQ(tracks->segments.front().start, 0.0f);
    for (size_t i = 1; i < tracks->segments.size(); ++i) {
        const Segment& before = tracks->segments[i - 1];
        EXPECT_NEAR(before.start + before.length, tracks->segments[i].start, 1e-4);
        // Checked for sections that have a successor, so the last one may be shorter than 6 s.
        EXPECT_GE(before.length, 6.0f);
    }
    EXPECT_NEAR(tracks->segments.back().start + tracks->segments.back().length, 61.0, 1e-3);
}

}  // namespace
}  // namespace engine::analysis
