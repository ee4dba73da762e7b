/*
 * Checks the text forms that choose an automatic player and a frame-length range, the seeded frame
 * lengths drawn from such a range, the spread of timing errors, and the reading of a JSON song
 * catalogue. The parsers and the catalogue reader return either a value or an error, so the tests
 * ask ok() before they touch value() or error(). The catalogue tests share a fixture that writes
 * JSON into a temporary folder and passes its path to the reader.
 */
#include "app/run/autoplay_bot.h"
#include "app/run/frame_lengths.h"
#include "app/run/run_stats.h"
#include "gameplay/catalogue_song.h"
#include "platform/engine/log.h"
#include "platform/engine/temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

TEST(AutoplayMode, ParsesTheThreeModes) {
    struct Case {
        const char* text;
        bool ok;
        AutoplayMode::Kind kind;
        float share;
    };
    for (const Case& c : {Case{"perfect", true, AutoplayMode::Kind::Perfect, 0},
                          Case{"miss", true, AutoplayMode::Kind::Miss, 0},
                          Case{"sloppy:0.25", true, AutoplayMode::Kind::Sloppy, 0.25f},
                          Case{"sloppy:1", true, AutoplayMode::Kind::Sloppy, 1},
                          Case{"sloppy:1.5", false, {}, 0}, Case{"sloppy:", false, {}, 0},
                          Case{"sloppy:0.2x", false, {}, 0}, Case{"Perfect", false, {}, 0}}) {
        const auto mode = AutoplayMode::Parse(c.text);
        // An ASSERT, because after a mismatch the lines below could ask a failed parse for its
        // value.
        ASSERT_EQ(mode.ok(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(mode.value().kind, c.kind) << c.text;
        EXPECT_FLOAT_EQ(mode.value().passShare, c.share) << c.text;
    }
}

// Both limits are inclusive, equal ends are allowed and the smaller end comes first. The whole
// text must fit, so a missing end or trailing letters are errors.
TEST(FrameRange, ParsesMillisecondsFromOneToAThousand) {
    struct Case {
        const char* text;
        bool ok;
        double minMs, maxMs;
    };
    for (const Case& c :
         {Case{"4-333", true, 4, 333}, Case{"16.5-16.5", true, 16.5, 16.5},
          Case{"1-1000", true, 1, 1000}, Case{"0-5", false, 0, 0}, Case{"5-3", false, 0, 0},
          Case{"4-1001", false, 0, 0}, Case{"4", false, 0, 0}, Case{"4-", false, 0, 0},
          Case{"-4-5", false, 0, 0}, Case{"4-5ms", false, 0, 0}}) {
        const auto range = FrameRange::Parse(c.text);
        ASSERT_EQ(range.ok(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(range.value().minMs, c.minMs) << c.text;
        EXPECT_EQ(range.value().maxMs, c.maxMs) << c.text;
    }
}

TEST(FrameLengths, SpreadOverTheRangeAndRepeatForASeed) {
    // Ranges are given in milliseconds and lengths come out in seconds: 4-333 becomes 0.004 to
    // 0.333.
    FrameLengths frames({4, 333}, 7), again({4, 333}, 7), other({4, 333}, 8);
    // Both start outside the range, so the first length replaces them.
    double shortest = 1, longest = 0;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double length = frames.Next();
        EXPECT_EQ(length, again.Next());
        // The || stops drawing from the other generator after the first difference, which is all
        // the check needs.
        differs = differs || length != other.Next();
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    // An even spread puts about six of 1000 lengths in the lowest 2 ms of this 329 ms range, so
    // the shortest should fall below 0.006.
    EXPECT_GE(shortest, 0.004);
    EXPECT_LT(shortest, 0.006);
    EXPECT_LE(longest, 0.333);
    EXPECT_GT(longest, 0.331);
    EXPECT_TRUE(differs) << "another seed, other frames";
    EXPECT_EQ(FrameLengths(0.1).Next(), 0.1);
}

TEST(RunStats, SpreadIsOfTheAbsoluteErrors) {
    // Sorted without signs the errors are 0.002, 0.004, 0.010 and 0.030. For an even count the
    // median is the lower middle value, 0.004, not the mean 0.007.
    const RunStats::Spread spread = RunStats::SpreadOf({0.010, -0.030, 0.002, 0.004});
    EXPECT_DOUBLE_EQ(spread.median, 0.004);
    EXPECT_DOUBLE_EQ(spread.max, 0.030);
    EXPECT_DOUBLE_EQ(RunStats::SpreadOf({}).max, 0);
}

class CatalogueTest : public ::testing::Test {
  protected:
    std::filesystem::path Write(const std::string& text) {
        const auto file = folder.Path() / "catalogue.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. A second call replaces the earlier text.
        std::ofstream(file) << text;
        return file;
    }
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
};

TEST_F(CatalogueTest, ReadsSongsWithTheirUnlockConditions) {
    const auto songs = ReadCatalogue(Write(R"({"songs": [
        {"name": "Your Songs", "level": 0, "id": "your_songs", "type": 6, "songLink": "", "fileName": "YourSong"},
        {"name": "Copper Kites", "level": 5, "id": "song_copper_kites", "type": 2,
         "songLink": "songs/CopperKites.ogg", "fileName": "CopperKites"}], "version": 1})"));
    ASSERT_TRUE(songs.ok());
    ASSERT_EQ(songs.value().size(), 2u);
    const CatalogueSong& kites = songs.value()[1];
    EXPECT_EQ(kites.Level, 5);
    EXPECT_EQ(kites.UnlockCondition, Kivomar::Framework::UnlockType::Ads);
    EXPECT_EQ(kites.Type, Kivomar::Framework::SongType::SongList);
    // Compares addresses: the search must return a pointer into the given list, not to a copy. It
    // accepts an id or a name.
    EXPECT_EQ(FindCatalogueSong(songs.value(), "song_copper_kites"), &kites);
    EXPECT_EQ(FindCatalogueSong(songs.value(), "Copper Kites"), &kites);
    EXPECT_EQ(FindCatalogueSong(songs.value(), "Nothing"), nullptr);
}

TEST_F(CatalogueTest, BadFilesAreErrorsNamingTheFile) {
    // An entry with missing fields, an entry with type 9, and text that is not JSON.
    for (const char* text : {"{\"songs\": [{\"name\": \"x\"}]}",
                             "{\"songs\": [{\"name\": \"x\", \"id\": \"x\", "
                             "\"level\": 1, \"type\": 9, \"fileName\": \"x\"}]}",
                             "not json"}) {
        const auto songs = ReadCatalogue(Write(text));
        ASSERT_FALSE(songs.ok()) << text;
        EXPECT_NE(songs.error().find("catalogue.json"), std::string::npos) << songs.error();
    }
}

}  // namespace
