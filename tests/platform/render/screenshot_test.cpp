/*
 * Checks the two steps of saving a picture: FlipRows reverses the rows of a byte buffer in place,
 * and WritePng stores an image whose first row is the top one. The file is read back through
 * Texture2D, and failures are expected as results, not exceptions.
 */
#include "platform/render/screenshot.h"

#include "platform/graphics/texture2d.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(Screenshot, FlipRowsReversesRowOrderForOddAndEvenHeights) {
    for (int height : {1, 2, 3, 4}) {
        std::vector<uint8_t> rows;
        // A row is two bytes, y and y + 100, so bytes swapped within a row show up too. At height
        // 3 the first row becomes 2, 102 and the middle one stays 1, 101.
        for (int y = 0; y < height; ++y)
            rows.insert(rows.end(), {uint8_t(y), uint8_t(y + 100)});
        FlipRows(rows, 2, height);
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(rows[static_cast<size_t>(y) * 2], height - 1 - y) << "height " << height;
            EXPECT_EQ(rows[static_cast<size_t>(y) * 2 + 1], height - 1 - y + 100);
        }
    }
}

TEST(Screenshot, PngRoundTripsWithTheTopRowFirst) {
    TemporaryDirectory directory;
    Image image{2,
                2,
                {255, 0, 0, 255, 255, 0, 0, 255,    // top: red
                 0, 0, 255, 255, 0, 0, 255, 255}};  // bottom: blue
    const std::string path = (directory.Path() / "shot.png").string();
    ASSERT_TRUE(WritePng(path, image).ok());
    auto loaded = Texture2D::LoadFromFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    // Texture2D rows go up from the bottom.
    EXPECT_EQ(loaded.value()->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
    // Row 0 is the bottom one here, so it holds the blue that was written last.
    EXPECT_EQ(loaded.value()->GetPixel32(1, 0), (Color32{0, 0, 255, 255}));
}

TEST(Screenshot, WritingFailsWithTheFileNamedForAMissingFolderOrAnEmptyImage) {
    TemporaryDirectory directory;
    const std::string missing = (directory.Path() / "no" / "such" / "shot.png").string();
    auto result = WritePng(missing, Image{1, 1, {0, 0, 0, 255}});
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(missing), std::string::npos);
    // The folder exists this time, which leaves the empty image as the reason to fail.
    EXPECT_FALSE(WritePng((directory.Path() / "empty.png").string(), Image{}).ok());
}

}  // namespace
}  // namespace engine::render
