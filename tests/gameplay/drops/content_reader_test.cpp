/*
 * Checks the path from a note file to the installed timeline, and what the reader reports when no
 * timeline comes of it. Write puts bytes in a temporary folder, and Load makes the request and
 * steps the engine until either the static initialized flag or the reader's loadError settles the
 * outcome. Both signals outlast a single load, so the flag is reset between cases and a new
 * request has to clear the error.
 */
#include "gameplay/drops/content_reader.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"
#include "tests/gameplay/midi_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using gameplay_test::QuarterNotes;
using Kivomar::ContentReader::NoteData;

class ContentReaderTest : public ::testing::Test {
  protected:
    ContentReaderTest() {
        ResetRunStaticState();
        engine.Build([this] {
            engine::GameObject& object = engine.CreateGameObject("reader");
            object.AddComponent<RhytmizationManager>();
            reader = &object.AddComponent<ContentReader>();
        });
        // Requests name only the song, so the folder must be set before the first Load.
        reader->streamingAssetsPath = folder.Path().string();
    }
    ~ContentReaderTest() override { ResetRunStaticState(); }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder.Path() / (name + ".bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Ends early on success or on a reported failure. The 200 tries only bound a load that gives
    // neither, and callers must check which outcome they got.
    void Load(const std::string& name) {
        reader->GetNoteTimestamps(name);
        // The file is read on the worker thread: give it real time, not only frames.
        for (int i = 0;
             i < 200 && !RhytmizationManager::kivoRhythmInitialized && reader->loadError.empty();
             ++i) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Destruction runs upwards from the last member: the engine goes first, while the folder it
    // reads from and the log capture still exist.
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    engine::Engine engine;
    ContentReader* reader = nullptr;
};

TEST(ContentReaderHalf, KeepsTheNotesAtOddPositions) {
    struct Case {
        int notes;
        std::vector<int> kept;
    };
    for (const Case& c : {Case{7, {1, 3, 5}}, Case{1, {}}, Case{0, {}}, Case{2, {1}}}) {
        std::vector<NoteData> notes(static_cast<size_t>(c.notes));
        for (int i = 0; i < c.notes; ++i)
            notes[static_cast<size_t>(i)].noteOrder = i;
        std::vector<int> kept;
        // The notes carry their own index in noteOrder, so the kept ones can be told apart after
        // the thinning.
        for (const NoteData& note : ContentReader::EverySecondNote(notes))
            kept.push_back(note.noteOrder);
        EXPECT_EQ(kept, c.kept) << c.notes << " notes";
    }
}

TEST_F(ContentReaderTest, PlainSongInstallsEveryNote) {
    Write("Harbor", QuarterNotes(7));
    Load("Harbor");
    ASSERT_TRUE(RhytmizationManager::kivoRhythmInitialized);
    ASSERT_EQ(RhytmizationManager::currentKivoBinTimestamps.size(), 7u);
    // Note 3 sounds at 3 * 0.5 = 1.5 s, which shows that no note before it was dropped.
    EXPECT_FLOAT_EQ(RhytmizationManager::currentKivoBinTimestamps[3].timeAppear, 1.5f);
}

TEST_F(ContentReaderTest, OrbixSongInstallsEverySecondNote) {
    Write("Orbix", QuarterNotes(7));
    Load("Orbix");
    ASSERT_EQ(RhytmizationManager::currentKivoBinTimestamps.size(), 3u);
    // The first installed note is the file's second one, at 0.5 s; the thinning keeps the times as
    // they were.
    EXPECT_FLOAT_EQ(RhytmizationManager::currentKivoBinTimestamps[0].timeAppear, 0.5f);
    EXPECT_FLOAT_EQ(RhytmizationManager::currentKivoBinTimestamps[2].timeAppear, 2.5f);
}

TEST_F(ContentReaderTest, NothingIsInstalledForAnEmptyOrMissingTimeline) {
    struct Case {
        const char* name;
        int notes;  // -1: no file
    };
    for (const Case& c : {Case{"OrbixOne", 1}, Case{"YourSong", 3}, Case{"Missing", -1}}) {
        // A flag left set by an earlier case would stop Load before its first step and fail the
        // check below.
        ResetRunStaticState();
        if (c.notes >= 0) Write(c.name, QuarterNotes(c.notes));
        Load(c.name);
        EXPECT_FALSE(RhytmizationManager::kivoRhythmInitialized) << c.name;
        EXPECT_TRUE(RhytmizationManager::currentKivoBinTimestamps.empty()) << c.name;
    }
}

TEST_F(ContentReaderTest, AFileThatGivesNoTimelineSaysWhyOnceNamingItOnce) {
    struct Case {
        const char* name;
        int notes;  // -1: no file; -2: not a note file
        const char* reason;
    };
    // The last two cases reach the same reason by different ways: one file has no notes, the other
    // loses its only note to the halving.
    const Case cases[] = {
        {"Missing", -1, "cannot open: No such file or directory"},
        {"Garbage", -2, "bad note file"},
        {"Silent", 0, "no notes to play"},
        {"OrbixOfOneNote", 1, "no notes to play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRunStaticState();
        // A count of -1 matches neither write, so the file stays absent. The 100 equal bytes of -2
        // have no MIDI header.
        if (c.notes >= 0) Write(c.name, QuarterNotes(c.notes));
        if (c.notes == -2) Write(c.name, std::vector<std::uint8_t>(100, 'x'));
        // A capture for each case, so that the count of error lines starts from zero.
        engine::LogCapture lines;
        Load(c.name);
        const std::string path = (folder.Path() / (std::string(c.name) + ".bin")).string();
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the path.
        EXPECT_EQ(reader->loadError.rfind(path + ": ", 0), 0u) << reader->loadError;
        // Searching from index 1 passes over the leading path; any hit would be the path named a
        // second time.
        EXPECT_EQ(reader->loadError.find(path, 1), std::string::npos) << reader->loadError;
        EXPECT_NE(reader->loadError.find(c.reason), std::string::npos) << reader->loadError;
        EXPECT_EQ(lines.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, reader->loadError));
    }
}

TEST_F(ContentReaderTest, ANewRequestForgetsTheLastFailure) {
    Load("Missing");
    ASSERT_FALSE(reader->loadError.empty());
    // The file is written only after the failure. The second request must empty loadError before
    // Load first tests it, or the wait would end with nothing installed.
    Write("Harbor", QuarterNotes(3));
    Load("Harbor");
    EXPECT_TRUE(reader->loadError.empty()) << reader->loadError;
    EXPECT_TRUE(RhytmizationManager::kivoRhythmInitialized);
}

}  // namespace
