// Preparing a catalogue song run: its audio and its note file come from the assets folder.

#include "tests/common/game_scene_run.h"
#include "tests/common/temporary_directory.h"
#include "tests/gameplay/song_run_fixture.h"

#include <chrono>
#include <cstdint>
#include <fstream>

namespace gameplay_test {
namespace {

// Two seconds of 8 kHz 16-bit mono silence.
void WriteSilentWav(const std::filesystem::path& file) {
    // 16000 frames at 8000 a second make the two seconds; at 2 bytes each the data is 32000 bytes,
    // and the RIFF size is 36 header bytes more, 32036.
    constexpr uint32_t kFrames = 16000;
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first, as WAV requires, whatever the machine's own order: 8000 in four
    // bytes goes out as 40 1F 00 00.
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    put(36 + kFrames * 2, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(kFrames * 2, 4);
    for (uint32_t i = 0; i < kFrames; ++i)
        put(0, 2);
}

TEST_F(SongRunTest, ABadNoteFileFailsThePreparationAtOnceInOneLine) {
    engine::TemporaryDirectory assets;
    // The audio is valid so that the notes alone can fail the preparation.
    WriteSilentWav(assets.Path() / "song.wav");
    std::filesystem::create_directories(assets.Path() / "StreamingAssets");
    const std::filesystem::path notes = assets.Path() / "StreamingAssets" / "TestSong.bin";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // preparation reads it.
    std::ofstream(notes) << "not a note file";
    auto content = SmallContent(assets.Path());
    auto scene = LoadGameScene(engine, content, &analytics, std::nullopt, 5);
    ASSERT_TRUE(scene.ok());
    Kivomar::Framework::SongData song;
    song.SetName("Test Song");
    song.songLink = "song.wav";
    // Opened after the scene has loaded, so lines logged by loading do not enter the count of one
    // error.
    engine::LogCapture lines;

    const auto start = std::chrono::steady_clock::now();
    auto prepared = PrepareRun(scene.value(), song, *content);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    ASSERT_FALSE(prepared.ok());
    EXPECT_EQ(prepared.error().rfind(notes.string() + ": bad note file", 0), 0u)
        << prepared.error();
    EXPECT_LT(took.count(), 5.0) << "the run waited for notes a bad file cannot give";
    EXPECT_EQ(lines.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace gameplay_test
