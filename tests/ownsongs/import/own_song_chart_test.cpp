/*
 * Checks how MakeChart turns analysed onsets, beats and chroma frames into notes: which onsets are
 * kept at a difficulty and which lane each note gets. Small builders make artificial tracks, such
 * as even onsets, bursts or a melody, and the tests chart them and look at the note times and
 * lanes. Gaps and lane-change limits are read from RulesFor, so those checks follow the rules when
 * they are tuned.
 */
#include "ownsongs/import/own_song_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ownsongs {
namespace {

using engine::analysis::AnalysisTracks;
using Kivomar::ContentReader::NoteData;

// Onset times are sums of floats, so a difference that should equal a limit can come out slightly
// below it.
constexpr float kSlack = 1e-4f;

// Onsets every `step` seconds for `length` seconds, strengths varying without a pattern, beats
// every half second.
AnalysisTracks Evenly(float step, float length) {
    AnalysisTracks tracks;
    unsigned seed = 7;
    for (float t = 0.1f; t < length; t += step) {
        // A generator with a fixed seed gives the same strengths on every run. Unsigned overflow
        // wraps by definition, and the higher bits are taken because the low ones repeat quickly.
        // The result lies between 0 and 0.999.
        seed = seed * 1103515245u + 12345u;
        tracks.onsets.push_back({t, static_cast<float>((seed >> 16) % 1000) / 1000});
    }
    for (float t = 0.1f; t < length; t += 0.5f)
        tracks.beats.push_back(t);
    tracks.duration = length;
    return tracks;
}

// Bursts of four onsets 0.06 s apart, a burst every 0.7 s: a drum fill over and over.
AnalysisTracks Bursts(float length) {
    AnalysisTracks tracks;
    for (float start = 0.2f; start < length; start += 0.7f) {
        // Strengths rise from 0.2 to 0.5, so the last onset of a burst is its strongest. It comes
        // 0.18 s after the first, leaving 0.52 s to the next burst. These tracks have no beats, so
        // strength alone ranks the onsets.
        for (int i = 0; i < 4; ++i)
            tracks.onsets.push_back({start + 0.06f * static_cast<float>(i), 0.2f + 0.1f * i});
    }
    tracks.duration = length;
    return tracks;
}

struct Song {
    std::string name;
    AnalysisTracks tracks;
};

std::vector<Song> Songs() {
    return {{"dense drums", Evenly(0.08f, 30)},
            {"sparse piano", Evenly(1.1f, 30)},
            {"fast melody", Evenly(0.15f, 30)},
            {"bursts", Bursts(30)}};
}

TEST(OwnSongChart, EasyAndNormalKeepTheirGapsAndHardKeepsEveryOnset) {
    for (const Song& song : Songs()) {
        SCOPED_TRACE(song.name);
        // Hard leaves nothing out and moves nothing, so times are compared exactly and in order.
        const std::vector<NoteData> hard = MakeChart(song.tracks, ChartDifficulty::Hard);
        ASSERT_EQ(hard.size(), song.tracks.onsets.size());
        for (size_t i = 0; i < hard.size(); ++i)
            EXPECT_EQ(hard[i].timeAppear, song.tracks.onsets[i].timestamp);
        for (ChartDifficulty difficulty : {ChartDifficulty::Easy, ChartDifficulty::Normal}) {
            SCOPED_TRACE(std::string(ChartDifficultyName(difficulty)));
            const std::vector<NoteData> notes = MakeChart(song.tracks, difficulty);
            const float gap = RulesFor(difficulty).minGap;
            // An empty chart would pass the gap check below without testing anything.
            ASSERT_FALSE(notes.empty());
            for (size_t i = 1; i < notes.size(); ++i)
                EXPECT_GE(notes[i].timeAppear - notes[i - 1].timeAppear, gap - kSlack) << i;
            // Dropping more than the gap asks for leaves holes: every onset left out has a kept
            // note within the gap.
            for (const auto& onset : song.tracks.onsets) {
                // A kept onset finds its own note at distance 0; a dropped one needs a kept note
                // closer than the gap to justify it. Together with the check above this bounds the
                // chart from both sides: no two notes too close, and no onset dropped without
                // need.
                bool near = false;
                for (const NoteData& note : notes)
                    near = near || std::abs(note.timeAppear - onset.timestamp) < gap;
                EXPECT_TRUE(near) << onset.timestamp;
            }
            // At 1.1 s apart no onset is in another's way, so Easy and Normal keep them all too.
            // The text has to match the name in Songs, or this check is silently skipped.
            if (song.name == "sparse piano") {
                EXPECT_EQ(notes.size(), song.tracks.onsets.size());
            }
        }
    }
}

TEST(OwnSongChart, KeepsOnsetsOnABeatFirstThenTheStrongest) {
    struct Case {
        std::string name;
        std::vector<engine::analysis::Onset> onsets;
        std::vector<float> beats;
        float kept;
    };
    // The two onsets of a case are at most 0.2 s apart, less than Normal's gap, so just one can
    // stay and its time tells which. In the third case 1.03 is 0.03 s from the beat and counts as
    // on it, while 1.2 is 0.2 s away and does not.
    const std::vector<Case> cases = {
        {"a weak onset on a beat beats a strong one off it",
         {{1.0f, 0.2f}, {1.2f, 0.9f}},
         {1.0f},
         1.0f},
        {"off the beats, the stronger", {{1.0f, 0.2f}, {1.2f, 0.9f}}, {}, 1.2f},
        {"within the beat's tolerance counts as on it",
         {{1.03f, 0.1f}, {1.2f, 0.9f}},
         {1.0f},
         1.03f},
        {"both on beats, the stronger", {{1.0f, 0.3f}, {1.2f, 0.6f}}, {1.0f, 1.2f}, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisTracks tracks;
        tracks.onsets = c.onsets;
        tracks.beats = c.beats;
        const std::vector<NoteData> notes = MakeChart(tracks, ChartDifficulty::Normal);
        ASSERT_EQ(notes.size(), 1u);
        // Compared exactly: the kept onset stays at its own time, so 1.03 is not pulled to the
        // beat at 1.0.
        EXPECT_EQ(notes[0].timeAppear, c.kept);
    }
}

// One onset per pitch class given, half a second apart, each in its own chroma frame.
AnalysisTracks Melody(const std::vector<int>& pitches, float step = 0.5f) {
    AnalysisTracks tracks;
    for (size_t i = 0; i < pitches.size(); ++i) {
        // Each chroma frame starts 0.01 s before its onset and lasts one step, so it ends 0.01 s
        // before the next onset and no onset falls into two frames.
        const float t = 0.5f + step * static_cast<float>(i);
        tracks.onsets.push_back({t, 0.5f});
        tracks.chromas.push_back({t - 0.01f, step, pitches[i]});
    }
    return tracks;
}

std::vector<int> Lanes(const std::vector<NoteData>& notes) {
    std::vector<int> lanes;
    lanes.reserve(notes.size());
    for (const NoteData& note : notes)
        lanes.push_back(note.stringIndex);
    return lanes;
}

// A chart starts in lane 6 and moves one lane for each change of pitch, whatever the interval: C
// to D (3 to 5) and E to F (7 to 8) are both one lane. Going round the octave, G to A (10 to 0)
// counts as 2 up and not 10 down. Lane 11 is the last, so the seventh note of the rising scale
// stays there.
TEST(OwnSongChart, TheLaneFollowsThePitch) {
    // Pitch classes count from A: C=3, D=5, E=7, F=8, G=10, A=0, B=2.
    const std::vector<int> cMajorUp = {3, 5, 7, 8, 10, 0, 2};
    const std::vector<int> cMajorDown = {2, 0, 10, 8, 7, 5, 3};
    struct Case {
        std::string name;
        AnalysisTracks tracks;
        std::vector<int> lanes;
    };
    AnalysisTracks unknown = Melody({3, 5, 7});
    unknown.chromas.clear();
    // The third note has no frame and stays in lane 7. The fourth is compared with the last pitch
    // heard, 5, so 8 is a rise and gives lane 8.
    AnalysisTracks gap = Melody({3, 5, 7, 8});
    gap.chromas.erase(gap.chromas.begin() + 2);  // E unheard: F still rose from D
    const std::vector<Case> cases = {
        {"a rising scale walks right", Melody(cMajorUp), {6, 7, 8, 9, 10, 11, 11}},
        {"a falling scale walks left", Melody(cMajorDown), {6, 5, 4, 3, 2, 1, 0}},
        {"a held note holds the lane", Melody({5, 5, 5, 7}), {6, 6, 6, 7}},
        {"the nearer way round the octave: G# to A rises", Melody({11, 0, 11}), {6, 7, 6}},
        {"no pitch known keeps one lane", unknown, {6, 6, 6}},
        {"a note without pitch keeps its lane", gap, {6, 7, 7, 8}},
    };
    // Half a second between notes is wide enough for each difficulty to keep them all, which is
    // why one list of lanes serves for the three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ChartDifficulty difficulty :
             {ChartDifficulty::Easy, ChartDifficulty::Normal, ChartDifficulty::Hard})
            EXPECT_EQ(Lanes(MakeChart(c.tracks, difficulty)), c.lanes);
    }
}

TEST(OwnSongChart, LaneChangesPerSecondAreCapped) {
    // A long chromatic run, 0.1 s a note: the lane could change at every note.
    std::vector<int> run;
    run.reserve(60);
    for (int i = 0; i < 60; ++i)
        run.push_back(i % 2 == 0 ? 3 : 5);
    const AnalysisTracks tracks = Melody(run, 0.1f);
    for (ChartDifficulty difficulty :
         {ChartDifficulty::Easy, ChartDifficulty::Normal, ChartDifficulty::Hard}) {
        SCOPED_TRACE(std::string(ChartDifficultyName(difficulty)));
        const std::vector<NoteData> notes = MakeChart(tracks, difficulty);
        const float cap = RulesFor(difficulty).maxLaneChangesPerSecond;
        // The times of the notes that sit in another lane than the note before them.
        std::vector<float> changes;
        for (size_t i = 1; i < notes.size(); ++i) {
            if (notes[i].stringIndex != notes[i - 1].stringIndex)
                changes.push_back(notes[i].timeAppear);
        }
        // A chart that stayed in one lane would meet the cap without testing it.
        ASSERT_FALSE(changes.empty());
        // The cap is checked as a distance between neighbouring changes: a cap of 4 a second, for
        // example, would ask for 0.25 s. This is stricter than counting changes over a whole
        // second, which would let several come in a quick burst.
        for (size_t i = 1; i < changes.size(); ++i)
            EXPECT_GE(changes[i] - changes[i - 1], 1 / cap - kSlack);
    }
}

// A number outside the known range gives no value instead of being cast to a difficulty that does
// not exist. 3 and -1 are the first numbers past either end.
TEST(OwnSongChart, DifficultyFromAStoredNumber) {
    EXPECT_EQ(ChartDifficultyFromInt(0), ChartDifficulty::Easy);
    EXPECT_EQ(ChartDifficultyFromInt(2), ChartDifficulty::Hard);
    EXPECT_EQ(ChartDifficultyFromInt(3), std::nullopt);
    EXPECT_EQ(ChartDifficultyFromInt(-1), std::nullopt);
}

}  // namespace
}  // namespace ownsongs
