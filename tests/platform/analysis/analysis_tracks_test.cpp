/*
 * Pins the JSON form of AnalysisTracks: nothing is lost on the way out and back, the ordered form
 * prints an exact text, and bad content throws. SampleTracks supplies a value with at least one
 * entry in every list, which the first test compares and the last one damages in one place at a
 * time.
 */
#include "platform/analysis/analysis_tracks.h"

#include <gtest/gtest.h>

namespace engine::analysis {
namespace {

AnalysisTracks SampleTracks() {
    AnalysisTracks tracks;
    tracks.duration = 12.5f;
    tracks.tempo = 120;
    tracks.onsets = {{0.5f, 1.0f}, {1.25f, 0.25f}};
    tracks.beats = {0.5f, 1.0f};
    // 11 is the highest note that is accepted; the test for bad content shows 12 being refused.
    tracks.chromas = {{0.0f, 0.1f, 3}, {0.1f, 0.1f, 11}};
    tracks.segments = {{0.0f, 6.0f}, {6.0f, 6.5f}};
    tracks.volumes = {{0.0f, 0.5f}};
    return tracks;
}

TEST(AnalysisTracksJson, RoundTripKeepsEveryTrack) {
    const AnalysisTracks tracks = SampleTracks();
    // The first check stays in memory, the second goes through printed text. That one also covers
    // numbers such as 0.1f, which have no exact decimal form of a few digits and must survive
    // printing and parsing.
    EXPECT_EQ(nlohmann::json(tracks).get<AnalysisTracks>(), tracks);
    EXPECT_EQ(nlohmann::json::parse(nlohmann::ordered_json(tracks).dump()).get<AnalysisTracks>(),
              tracks);
}

TEST(AnalysisTracksJson, OrderedJsonPrintsTheDocumentedLayout) {
    // Tempo and three of the lists are left alone to show that they are printed as 0.0 and [] and
    // not left out. The order of the keys holds for ordered_json; plain json sorts them by name.
    AnalysisTracks tracks;
    tracks.duration = 2;
    tracks.onsets = {{0.5f, 1.0f}};
    tracks.chromas = {{0.0f, 0.5f, 3}};
    EXPECT_EQ(
        nlohmann::ordered_json(tracks).dump(),
        R"({"duration":2.0,"tempo":0.0,"onsets":[{"timestamp":0.5,"strength":1.0}],"beats":[],)"
        R"("chromas":[{"timestamp":0.0,"length":0.5,"note":3}],"segments":[],"volumes":[]})");
}

TEST(AnalysisTracksJson, BadContentThrows) {
    nlohmann::json json = SampleTracks();
    json["chromas"][0]["note"] = 12;
    EXPECT_THROW(json.get<AnalysisTracks>(), nlohmann::json::exception);

    // Built anew before each change, so every case has a single error: a note out of range, a
    // missing list, a text in place of a number.
    json = SampleTracks();
    json.erase("beats");
    EXPECT_THROW(json.get<AnalysisTracks>(), nlohmann::json::exception);

    json = SampleTracks();
    json["onsets"][0]["timestamp"] = "soon";
    EXPECT_THROW(json.get<AnalysisTracks>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace engine::analysis
