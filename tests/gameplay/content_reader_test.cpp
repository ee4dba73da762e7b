/*
 * Checks that a note file on disk becomes the timeline RhytmizationManager holds in statics.
 * QuarterNotes makes the bytes, Write stores them as a .bin in a temporary folder, and Load
 * requests them by name and steps the engine until the timeline is in or the tries run out. The
 * statics must be reset before a load, because a flag left set would end the wait at once.
 */
#include "gameplay/content_reader.h"
#include "gameplay/rhytmization_manager.h"
#include "gameplay/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using Kivomar::ContentReader::NoteData;

// A single-track MIDI file with `count` quarter notes at 120 bpm: note i sounds at i / 2 s.
std::vector<std::uint8_t> QuarterNotes(int count) {
    // The track is built first because its length has to stand before it in the file. A count of 0
    // still gives a well-formed track that holds only its end marker.
    std::vector<std::uint8_t> track;
    for (int i = 0; i < count; ++i) {
        // Delta times: 0 before the first note-on, then 240 ticks (0x81 0x70) after each off.
        if (i == 0) {
            track.push_back(0x00);
        } else {
            track.insert(track.end(), {0x81, 0x70});
        }
        track.insert(track.end(), {0x90, 0x3C, 0x64});
        const std::uint8_t off[] = {0x81, 0x70, 0x80, 0x3C, 0x00};  // 240 ticks after the on
        track.insert(track.end(), off, off + 5);
    }
    const std::uint8_t end[] = {0x00, 0xFF, 0x2F, 0x00};
    track.insert(track.end(), end, end + 4);
    // The last two header bytes, 0x01E0, set 480 ticks to a quarter. A note's 240 ticks on and 240
    // off therefore make one beat, 0.5 s at MIDI's default tempo.
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                                      0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
    // MIDI lengths are big-endian, high byte first. Seven notes take 9 + 6 * 10 bytes and the end
    // marker 4, so 73 is written as 00 00 00 49.
    const auto size = static_cast<std::uint32_t>(track.size());
    for (int shift : {24, 16, 8, 0})
        file.push_back(static_cast<std::uint8_t>(size >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

class ContentReaderTest : public ::testing::Test {
  protected:
    ContentReaderTest() {
        ResetRunStaticState();
        engine.Build([this] {
            engine::GameObject& object = engine.CreateGameObject("reader");
            object.AddComponent<RhytmizationManager>();
            reader = &object.AddComponent<ContentReader>();
        });
        reader->streamingAssetsPath = folder.Path().string();
    }
    ~ContentReaderTest() override { ResetRunStaticState(); }

    // The name comes without its extension. The stream closes on return, so the file is complete
    // before a Load asks for it.
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder.Path() / (name + ".bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Returns whether or not a timeline came, so callers check the flag themselves. A load that
    // installs nothing uses up all 200 tries, at least 0.4 s.
    void Load(const std::string& name) {
        reader->GetNoteTimestamps(name);
        // The file is read on the worker thread: give it real time, not only frames.
        for (int i = 0; i < 200 && !RhytmizationManager::kivoRhythmInitialized; ++i) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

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
    // Positions count from 0, so the first note is dropped and a single note leaves nothing.
    for (const Case& c : {Case{7, {1, 3, 5}}, Case{1, {}}, Case{0, {}}, Case{2, {1}}}) {
        std::vector<NoteData> notes(static_cast<size_t>(c.notes));
        for (int i = 0; i < c.notes; ++i)
            notes[static_cast<size_t>(i)].noteOrder = i;
        std::vector<int> kept;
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
    EXPECT_FLOAT_EQ(RhytmizationManager::currentKivoBinTimestamps[3].timeAppear, 1.5f);
}

TEST_F(ContentReaderTest, OrbixSongInstallsEverySecondNote) {
    Write("Orbix", QuarterNotes(7));
    Load("Orbix");
    // Of notes 0 to 6, numbers 1, 3 and 5 stay, at 0.5, 1.5 and 2.5 s. They keep their times and
    // are not moved up.
    ASSERT_EQ(RhytmizationManager::currentKivoBinTimestamps.size(), 3u);
    EXPECT_FLOAT_EQ(RhytmizationManager::currentKivoBinTimestamps[0].timeAppear, 0.5f);
    EXPECT_FLOAT_EQ(RhytmizationManager::currentKivoBinTimestamps[2].timeAppear, 2.5f);
}

TEST_F(ContentReaderTest, NothingIsInstalledForAnEmptyOrMissingTimeline) {
    struct Case {
        const char* name;
        int notes;  // -1: no file
    };
    // "OrbixOne" loses its only note to the halving. "YourSong" has three notes in its file and
    // must still install none.
    for (const Case& c : {Case{"OrbixOne", 1}, Case{"YourSong", 3}, Case{"Missing", -1}}) {
        ResetRunStaticState();
        if (c.notes >= 0) Write(c.name, QuarterNotes(c.notes));
        Load(c.name);
        EXPECT_FALSE(RhytmizationManager::kivoRhythmInitialized) << c.name;
        EXPECT_TRUE(RhytmizationManager::currentKivoBinTimestamps.empty()) << c.name;
    }
}

}  // namespace
