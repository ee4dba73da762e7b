// The painting's reveal over the packaged songs: a run that bats every drop must still open a
// visible part of the painting late in the song, so the last notes are worth playing.

#include "content/library/painting_table.h"
#include "content/library/splash_shape.h"
#include "content/note_generation.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/content_reader.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_io.h"
#include "platform/engine/random.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace gameplay_test {
namespace {

namespace fs = std::filesystem;
using Kivomar::ContentReader::NoteData;

const fs::path kAssets = TIDEMARK_SOURCE_ASSETS;

// The notes a run of the packaged song plays (the game's own choice of tab and thinning).
size_t NoteCount(const std::string& song) {
    const auto bytes = engine::ReadFileBytes(kAssets / "StreamingAssets" / (song + ".bin"));
    EXPECT_TRUE(bytes.ok()) << song;
    if (!bytes) return 0;
    std::vector<NoteData> notes;
    Kivomar::ContentReader::NoteGeneration::GetNotes(
        bytes.value(), Kivomar::ContentReader::NoteTab::Easy,
        [&notes](std::vector<NoteData> read, float) { notes = std::move(read); },
        [&song](const std::string& error) { ADD_FAILURE() << song << ": " << error; });
    if (song.find("Orbix") != std::string::npos) notes = ContentReader::EverySecondNote(notes);
    return notes.size();
}

// The share of the cover washed off once the drops of the notes up to each checkpoint have all
// landed, as in a run that bats every drop.
std::map<int, float> RevealOf(size_t notes) {
    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
    auto table = LoadPaintingTable(kAssets);
    auto shapes = LoadSplashShapes(kAssets / "splashes");
    EXPECT_TRUE(table.ok() && shapes.ok());
    if (!table || !shapes) return {};
    PaintOnCanvas* painter = nullptr;
    engine.Build([&] {
        painter = &engine.CreateGameObject("canvas").AddComponent<PaintOnCanvas>();
        painter->coverTexture =
            std::make_shared<engine::Texture2D>(table.value().width, table.value().height);
        painter->splashTexturesSmaller = shapes.value();
    });
    engine.Step();
    RhytmizationManager::allbeats = static_cast<int>(notes);
    painter->PopulatePaintPointsOnCanvas(static_cast<int>(notes));
    std::map<int, float> reveal;
    const int checkpoints[] = {25, 50, 70, 90, 100};
    size_t next = 0;
    for (size_t note = 0; note < notes; ++note) {
        painter->SetupNextPaintSplashPoint();
        painter->DrawTheImageOfTargetTextureAndAtTargetPosition(painter->paintPosition);
        // Completion as the run counts it: the note's index over the last index.
        const double completion = static_cast<double>(note) / static_cast<double>(notes - 1);
        while (next < std::size(checkpoints) && completion * 100 >= checkpoints[next] - 1e-9)
            reveal[checkpoints[next++]] = painter->UncoveredShare();
    }
    return reveal;
}

TEST(RevealPacing, EveryPackagedSongStillOpensThePaintingInItsLastTenths) {
    ResetRunStaticState();
    engine::Random::InitState(7);
    std::vector<std::string> songs;
    for (const auto& entry : fs::directory_iterator(kAssets / "StreamingAssets"))
        if (entry.path().extension() == ".bin") songs.push_back(entry.path().stem().string());
    std::sort(songs.begin(), songs.end());
    ASSERT_FALSE(songs.empty());
    for (const std::string& song : songs) {
        const size_t notes = NoteCount(song);
        ASSERT_GT(notes, 1u) << song;
        std::map<int, float> reveal = RevealOf(notes);
        ASSERT_EQ(reveal.size(), 5u) << song;
        EXPECT_LE(reveal[70], 0.85f) << song << " (" << notes << " notes)";
        EXPECT_LE(reveal[90], 0.97f) << song << " (" << notes << " notes)";
        // Every stretch of the song still opens a part one can see.
        EXPECT_GE(reveal[90] - reveal[70], 0.04f) << song;
        EXPECT_GE(reveal[100] - reveal[90], 0.02f) << song;
        EXPECT_GE(reveal[25], 0.1f) << song << ": the start shows something too";
    }
    ResetRunStaticState();
}

}  // namespace
}  // namespace gameplay_test
