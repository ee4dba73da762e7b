// The packaged content agrees with itself: every catalogue song has its files, every painting
// is the cover's size and in the painting table, names that the game matches by substring do
// not contain one another.

#include "platform/analysis/analysis_tracks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The macro comes from the build and must name the asset folder; the paths below are built from
// it.
const fs::path kAssets = TIDEMARK_ASSETS_DIR;
// These are values of a catalogue song's "type" field. An entry of type 6 is exempt from the file
// checks below.
constexpr int kYourSong = 6;
constexpr int kAds = 2;
constexpr int kDefault = 0;

// Parsing runs with exceptions off, so broken JSON gives a discarded value and the failure shows
// where the caller first uses it. A file that can't be opened is already reported here, with its
// path.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return json::parse(in, nullptr, false);
}

// The defaults stand for a header that could not be read: no PNG is 0 wide or has colour type -1,
// so the callers' checks fail on them.
struct PngHeader {
    uint32_t width = 0, height = 0;
    int colourType = -1;
};

// Only the first 26 bytes are needed: 8 of signature, 4 of length, the letters IHDR from 12, width
// at 16, height at 20, bit depth at 24 and colour type at 25. A short file or a wrong letter gives
// the default header.
PngHeader ReadPngHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b(26);
    in.read(reinterpret_cast<char*>(b.data()), 26);
    if (!in || b[1] != 'P' || b[12] != 'I' || b[15] != 'R') return {};
    // PNG stores numbers with the high byte first: 00 00 04 00 is 4 << 8, or 1024.
    auto be32 = [&](int at) {
        return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 |
               b[at + 3];
    };
    return {be32(16), be32(20), b[25]};
}

// Lists like the unlocked songs or paintings are matched by substring, so "Dawn" would also
// match "DawnHills".
void ExpectNoNameContainsAnother(const std::vector<std::string>& names) {
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            // Compares addresses, not text: a name is not held against itself, but two equal
            // entries still fail, since each contains the other.
            if (&a != &b) {
                EXPECT_EQ(b.find(a), std::string::npos) << b << " contains " << a;
            }
        }
    }
}

TEST(PackagedAssets, EveryCatalogueSongHasItsAudioNoteFileSongRowAndDataAsset) {
    json catalogue = ReadJson(kAssets / "data/catalogue.json");
    json rows = ReadJson(kAssets / "data/songs.json");
    // Without this stop, operator[] on a missing "songs" would add a null, and the loop below
    // would pass over nothing.
    ASSERT_TRUE(catalogue.contains("songs") && catalogue.contains("version"));
    std::vector<std::string> names;
    std::set<int> types;
    int ownSongEntries = 0, tutorials = 0;
    for (const json& song : catalogue["songs"]) {
        std::string name = song.at("name"), fileName = song.at("fileName");
        SCOPED_TRACE(name);
        names.push_back(name);
        types.insert(song.at("type").get<int>());
        // The player's own song has level 0 and skips the checks that follow, where file_size
        // would throw for a file that doesn't exist.
        if (song.at("type") == kYourSong) {
            ++ownSongEntries;
            EXPECT_EQ(song.at("level"), 0);
            EXPECT_NE(fileName.find("YourSong"), std::string::npos);
            continue;
        }
        EXPECT_GE(song.at("level").get<int>(), 1);
        if (fileName.find("Orbix") != std::string::npos) ++tutorials;
        EXPECT_GT(fs::file_size(kAssets / "songs" / (fileName + ".ogg")), 100'000u);
        EXPECT_GT(fs::file_size(kAssets / "StreamingAssets" / (fileName + ".bin")), 0u);
        int matchingRows = 0;
        for (const json& row : rows["songs"]) {
            // File name and title must match in the same row. Counting the matches, rather than
            // stopping at the first, also catches a duplicate row.
            if (row.at("fileName") == fileName && row.at("title") == name) ++matchingRows;
        }
        EXPECT_EQ(matchingRows, 1) << "songs.json row for " << fileName;
        const json asset = ReadJson(kAssets / "data/songdata" / (fileName + ".json"));
        EXPECT_EQ(asset.at("title"), name);
        const auto tracks = asset.at("tracks").get<engine::analysis::AnalysisTracks>();
        EXPECT_GT(tracks.duration, 60.0f);
        EXPECT_FALSE(tracks.onsets.empty() || tracks.beats.empty() || tracks.chromas.empty() ||
                     tracks.segments.empty() || tracks.volumes.empty());
    }
    // Both counts must be exactly one: a second own-song entry or a second tutorial fails just as
    // a missing one does.
    EXPECT_EQ(ownSongEntries, 1);
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(types.count(kDefault) && types.count(kAds));
    ExpectNoNameContainsAnother(names);
}

TEST(PackagedAssets, PaintingsAreCoverSizedAndEachHasATableRow) {
    json table = ReadJson(kAssets / "data/paintings.json");
    std::vector<std::string> names;
    const std::set<int> kConditions{10, 20, 30, 40, 50, 60};
    for (const json& row : table["paintings"]) {
        names.push_back(row.at("img"));
        EXPECT_TRUE(kConditions.count(row.at("progressType").get<int>())) << names.back();
        EXPECT_TRUE(fs::exists(kAssets / "paintings" / (names.back() + ".png"))) << names.back();
    }
    // Also catches an empty or missing table, for which the loop above would check nothing.
    EXPECT_GE(names.size(), 16u);
    ExpectNoNameContainsAnother(names);
    // The loop above went from table rows to files; this one goes back, so a picture without a row
    // fails too. The stem drops the extension: "Dawn.png" is looked up as "Dawn".
    for (const auto& file : fs::directory_iterator(kAssets / "paintings")) {
        SCOPED_TRACE(file.path().filename().string());
        PngHeader png = ReadPngHeader(file.path());
        EXPECT_EQ(png.width, 1024u);
        EXPECT_EQ(png.height, 662u);
        EXPECT_NE(std::find(names.begin(), names.end(), file.path().stem().string()), names.end());
    }
    json rows = ReadJson(kAssets / "data/songs.json");
    // Closes the chain: a song's painting must be in the table, and so, by the first loop, has a
    // file.
    for (const json& row : rows["songs"]) {
        EXPECT_NE(std::find(names.begin(), names.end(), row.at("painting")), names.end())
            << row.at("title");
    }
}

TEST(PackagedAssets, SplashShapesAreSquareAlphaMasksTheGameLoads) {
    int count = 0;
    for (const auto& file : fs::directory_iterator(kAssets / "splashes")) {
        SCOPED_TRACE(file.path().filename().string());
        PngHeader png = ReadPngHeader(file.path());
        EXPECT_EQ(png.colourType, 6) << "RGBA";
        EXPECT_GE(png.width, 64u);
        EXPECT_LE(png.width, 512u) << "the game leaves out larger shapes";
        EXPECT_EQ(png.width, png.height);
        ++count;
    }
    // Guards against an empty folder, in which the loop would pass without checking a shape.
    EXPECT_GE(count, 6);
}

TEST(PackagedAssets, SkinTableStartsFreeAndPricesWithinReach) {
    json skins = ReadJson(kAssets / "data/skins.json")["skins"];
    // Must stop the test when it fails, because the first entry is read right after.
    ASSERT_GE(skins.size(), 6u);
    EXPECT_EQ(skins[0].at("value"), 0) << "the first shop entry is the free starting skin";
    std::vector<std::string> names;
    for (size_t i = 0; i < skins.size(); ++i) {
        const json& skin = skins[i];
        names.push_back(skin.at("skinName"));
        int value = skin.at("value");
        // The first entry is left out because it must cost 0, which is below this range.
        if (i > 0 && skin.at("skinCategory") == 0) {
            EXPECT_TRUE(value >= 100 && value <= 2000) << names.back();
        }
        // Category 1 is priced on a scale of its own, from 1 to 7, so a price such as 100 that
        // suits category 0 fails here.
        if (skin.at("skinCategory") == 1) {
            EXPECT_TRUE(value >= 1 && value <= 7) << names.back();
        }
        EXPECT_GT(skin.at("income").get<int>(), 0);
        EXPECT_TRUE(skin.at("inGame").contains("shape") &&
                    skin.at("inGame").contains("primaryColor"));
    }
    ExpectNoNameContainsAnother(names);
}

}  // namespace
