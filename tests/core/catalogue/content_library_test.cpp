// The content library read from an assets folder: the catalogue, paintings, splash shapes and
// song data assets, each file read once however often they are used.

#include "core/catalogue/content_library.h"

#include "platform/engine/log.h"
#include "tests/common/small_assets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct BadHeader {
    const char* label;
    uint32_t width, height;
};

class ContentLibraryWithABadImage : public ::testing::TestWithParam<BadHeader> {
  protected:
    void SetUp() override {
        const fs::path root = assets.Path();
        const BadHeader& bad = GetParam();
        test_common::WritePng(root / "paintings" / "Dawn.png", 8, 6, bad.width, bad.height);
        // Fine for a painting, absurd for a splash: eight of them once took 4 GB.
        test_common::WritePng(root / "splashes" / "b.png", 4, 4, 4000, 4000);
    }

    test_common::SmallAssets assets;
};

// The broken painting and shape are refused, one line each naming them; the run goes on with
// the other paintings' size, a plain cover when it picks the broken one, and the other shape.
TEST_P(ContentLibraryWithABadImage, RefusesItBeforeDecodingAndGoesOnWithTheOthers) {
    engine::LogCapture log;

    auto loaded = LoadContentLibrary(assets.Path());

    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const ContentLibrary& library = *loaded.value();
    EXPECT_EQ(library.paintings.width, 8);
    EXPECT_EQ(library.paintings.height, 6);
    ASSERT_EQ(library.paintings.sprites.size(), 2u);
    EXPECT_EQ(library.paintings.sprites[0]->rect.width, 8);
    EXPECT_EQ(library.splashShapes.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dawn.png: it is "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "b.png: it is 4000 x 4000 pixels"));

    EXPECT_EQ(library.paintings.loader("Dawn"), nullptr);
    const auto dusk = library.paintings.loader("Dusk");
    EXPECT_NE(dusk, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // Asked again (the next run that picks them): no second decoding, no second line.
    EXPECT_EQ(library.paintings.loader("Dawn"), nullptr);
    EXPECT_EQ(library.paintings.loader("Dusk"), dusk);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

INSTANTIATE_TEST_SUITE_P(Headers, ContentLibraryWithABadImage,
                         ::testing::Values(BadHeader{"NoWidth", 0, 6},
                                           BadHeader{"Width0x7FFFFFFF", 0x7fffffff, 6},
                                           BadHeader{"TwentyThousandSquare", 20000, 20000}),
                         [](const auto& test) { return std::string(test.param.label); });

// The painting of another size is named, even when it comes first: it once blamed the next one.
TEST(ContentLibraryPaintingSizes, TheOddPaintingIsNamedWithBothSizes) {
    test_common::SmallAssets assets;
    test_common::WritePng(assets.Path() / "paintings" / "Dawn.png", 1, 1, 1, 1);
    engine::LogCapture log;

    auto loaded = LoadContentLibrary(assets.Path());

    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error(), (assets.Path() / "paintings" / "Dawn.png").string() +
                                  ": it is 1 x 1 pixels, the other paintings 8 x 6");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

struct BadFile {
    const char* label;
    const char* file;   // relative to the assets folder
    const char* text;   // null: the file is removed
    const char* named;  // the file or folder the error starts with
    const char* says;
};

class ContentLibraryWithABadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(ContentLibraryWithABadFile, IsAnErrorNamingItLoggedOnce) {
    test_common::SmallAssets assets;
    const BadFile& bad = GetParam();
    if (bad.text) {
        std::ofstream(assets.Path() / bad.file) << bad.text;
    } else {
        fs::remove(assets.Path() / bad.file);
    }
    engine::LogCapture log;

    auto loaded = LoadContentLibrary(assets.Path());

    ASSERT_FALSE(loaded.ok());
    const std::string named = (assets.Path() / bad.named).string();
    EXPECT_EQ(loaded.error().rfind(named, 0), 0u) << loaded.error();
    EXPECT_NE(loaded.error().find(bad.says), std::string::npos) << loaded.error();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ContentLibraryWithABadFile,
    ::testing::Values(
        BadFile{"CatalogueNotJson", "data/catalogue.json", "{", "data/catalogue.json", "line 1"},
        BadFile{"CatalogueSongWithoutId", "data/catalogue.json",
                R"({"songs": [{"name": "Tune", "level": 1, "type": 0, "fileName": "Tune"}]})",
                "data/catalogue.json", "a song has no \"id\""},
        BadFile{"NoPaintingList", "data/paintings.json", "{}", "data/paintings.json", "paintings"},
        BadFile{"NoPaintings", "data/paintings.json", R"({"paintings": []})", "data/paintings.json",
                ": no paintings"},
        BadFile{"NoSongsFile", "data/songs.json", nullptr, "data/songs.json", "cannot open"},
        BadFile{"NoSongs", "data/songs.json", R"({"songs": []})", "data/songs.json", ": no songs"},
        BadFile{"NoSplashShapes", "splashes/a.png", nullptr, "splashes",
                ": no splash shapes (.png)"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(ContentLibrarySongTracks, AreReadOnceAndKeptForTheNextRun) {
    test_common::SmallAssets assets;
    auto loaded = LoadContentLibrary(assets.Path());
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    ContentLibrary& library = *loaded.value();
    ASSERT_EQ(library.songs.songs().size(), 1u);
    SongsData& tune = *library.songs.songs().front();
    EXPECT_TRUE(tune.beats.empty()) << "tracks wait for the first run";

    ASSERT_TRUE(library.songs.LoadTracks(tune));
    fs::remove(assets.Path() / "data" / "songdata" / "Tune.json");
    engine::LogCapture log;

    EXPECT_TRUE(library.songs.LoadTracks(tune));
    EXPECT_EQ(tune.beats, (std::vector<float>{0.5f, 1.0f}));
    ASSERT_EQ(tune.chromas.size(), 1u);
    EXPECT_EQ(tune.chromas[0].note, 7);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ContentLibrarySongTracks, AMissingAssetWarnsOnceAndLeavesTheAnalysisToTheRun) {
    test_common::SmallAssets assets;
    fs::remove(assets.Path() / "data" / "songdata" / "Tune.json");
    auto loaded = LoadContentLibrary(assets.Path());
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    SongsData& tune = *loaded.value()->songs.songs().front();
    engine::LogCapture log;

    EXPECT_FALSE(loaded.value()->songs.LoadTracks(tune));
    EXPECT_FALSE(loaded.value()->songs.LoadTracks(tune));

    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Tune.json: cannot open: No such file or directory; analysing"));
}

}  // namespace
