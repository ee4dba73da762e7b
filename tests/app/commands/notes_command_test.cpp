/*
 * Runs the notes command in-process on small MIDI files built in memory and checks its exit code,
 * its output and its messages. The fixture writes the bytes into a temporary directory and keeps
 * one pair of output streams, which Run empties before each call. One two-note song serves both
 * output forms and also the failures that need a valid file.
 */
#include "app/commands/notes_command.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/common/temporary_directory.h"
#include "tests/content/midi_bytes.h"

namespace {

using Kivomar::ContentReader::testing::Bytes;
using Kivomar::ContentReader::testing::MidiBytes;
using Kivomar::ContentReader::testing::TrackBytes;

class NotesCommand : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const Bytes& bytes) {
        std::filesystem::path path = directory_.Path() / name;
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    int Run(const std::string& file, const std::string& tab = "Easy", bool json = true) {
        // Cleared first, so that checks after a call see the output of that call alone, also
        // inside a loop.
        out_.str("");
        err_.str("");
        return RunNotesCommand(file, tab, json, out_, err_);
    }

    engine::TemporaryDirectory directory_;
    std::ostringstream out_;
    std::ostringstream err_;
};

Bytes TwoNoteSong() {
    // A quarter note is 480 ticks and 400000 microseconds, which gives 60000000 / 400000 = 150
    // bpm. The first note lasts 240 ticks, so 0.2 s. The second starts right at its end and is
    // never switched off: the end of the track 96 ticks later closes it after 0.08 s.
    return MidiBytes(1, 480,
                     {TrackBytes().Tempo(0, 400000).End(),
                      TrackBytes().Name("Easy").On(0, 2, 60).Off(240, 2, 60).On(0, 3, 62).End(96)});
}

TEST_F(NotesCommand, PrintsTheTimelineAsJson) {
    std::string file = Write("song.bin", TwoNoteSong());
    ASSERT_EQ(Run(file), 0) << err_.str();
    // The whole text is compared, so key order, spacing and number format are all fixed here. The
    // 2 and 3 given to On come out as stringIndex, the 60 and 62 as nodeID.
    EXPECT_EQ(out_.str(),
              "{\"tempo\": 150, \"notes\": ["
              "{\"timeAppear\": 0, \"duration\": 0.2, \"stringIndex\": 2, \"noteOrder\": 0, "
              "\"numberNoteID\": 1, \"nodeID\": 60, \"type\": \"Single\"}, "
              "{\"timeAppear\": 0.2, \"duration\": 0.08, \"stringIndex\": 3, \"noteOrder\": 1, "
              "\"numberNoteID\": 2, \"nodeID\": 62, \"type\": \"Single\"}]}\n");
    EXPECT_TRUE(nlohmann::json::accept(out_.str()));
    EXPECT_TRUE(err_.str().empty());
}

TEST_F(NotesCommand, PrintsATableWithoutJson) {
    std::string file = Write("song.bin", TwoNoteSong());
    ASSERT_EQ(Run(file, "Easy", false), 0) << err_.str();
    EXPECT_NE(out_.str().find("tab Easy, 150 bpm, 2 notes"), std::string::npos) << out_.str();
    // The same start and length as in the JSON, here with three decimals; the column spacing is
    // part of the match.
    EXPECT_NE(out_.str().find("0.200         0.080     3   62  Single"), std::string::npos)
        << out_.str();
}

TEST_F(NotesCommand, FailsWithExitCodeTwoAndSaysWhy) {
    struct Case {
        const char* name;
        std::string file;
        std::string tab;
        std::string messagePart;
    };
    std::string song = Write("song.bin", TwoNoteSong());
    // The header announces 6 bytes of content but just 2 follow. That content starts after the
    // 4-byte tag and the 4-byte length, which is the byte 8 named in the message.
    std::string broken = Write("broken.bin", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1});
    // Reading these whole once blocked forever, grew to gigabytes, or took 2 GiB for nothing.
    const std::string pipe = (directory_.Path() / "pipe.bin").string();
    // A pipe that has no writer blocks whoever opens it for reading in the usual way, so the
    // command has to go by the file's type.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string sparse = Write("sparse.bin", TwoNoteSong());
    // Shifting 2 by 30 gives 2147483648 bytes, the 2048.0 MiB in the message. The added length is
    // a hole on common Linux file systems and takes up hardly any disk space.
    std::filesystem::resize_file(sparse, 2ull << 30);
    const Case cases[] = {
        {"BadFile", broken, "Easy", broken + ": bad note file: at byte 8"},
        {"MissingFile", song + ".missing", "Easy", song + ".missing"},
        {"Directory", directory_.Path().string(), "Easy", directory_.Path().string()},
        {"Pipe", pipe, "Easy", pipe + ": is not a regular file"},
        {"EndlessDevice", "/dev/zero", "Easy", "/dev/zero: is not a regular file"},
        {"Huge", sparse, "Easy",
         sparse + ": is 2048.0 MiB, larger than the 64.0 MiB a content file may hold"},
        {"TabMissingFromFile", song, "Hard",
         "notes: " + song + ": no \"Hard\" tab; the file has Easy\n"},
        {"UnknownTabName", song, "easy",
         "notes: --tab \"easy\": expected one of SupperEasy, Easy, Medium, Hard, Expert\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.file, c.tab), 2);
        EXPECT_NE(err_.str().find(c.messagePart), std::string::npos) << err_.str();
        // Nothing may reach stdout on failure, not even the beginning of a timeline.
        EXPECT_TRUE(out_.str().empty());
    }
}

}  // namespace
