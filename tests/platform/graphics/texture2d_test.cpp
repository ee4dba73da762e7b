#include "platform/graphics/texture2d.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <fstream>

namespace engine {
namespace {

TEST(Texture2D, ApplyBumpsTheVersionOnlyWhenCalled) {
    Texture2D texture(4, 2);
    const uint64_t before = texture.version();
    texture.SetPixel(1, 1, Color{1, 0, 0, 1});
    EXPECT_EQ(texture.version(), before) << "pixel writes wait for Apply";
    texture.Apply();
    EXPECT_EQ(texture.version(), before + 1);
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{255, 0, 0, 255}));
}

TEST(Texture2D, ReadsOutsideClampAndWritesOutsideAreIgnored) {
    Texture2D texture(2, 2, {10, 20, 30, 40});
    texture.SetPixel32(1, 0, {1, 2, 3, 4});
    EXPECT_EQ(texture.GetPixel32(5, -3), (Color32{1, 2, 3, 4}));
    texture.SetPixel32(2, 0, {9, 9, 9, 9});
    texture.SetPixel32(-1, 1, {9, 9, 9, 9});
    for (const Color32& pixel : texture.GetPixels32())
        EXPECT_NE(pixel.r, 9);
}

TEST(Texture2D, LoadsAPngBottomRowFirstNamedAfterTheFile) {
    TemporaryDirectory directory;
    const std::string path = (directory.Path() / "sunset.png").string();
    // Two rows in file order: red on top, blue below.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};
    ASSERT_NE(stbi_write_png(path.c_str(), 1, 2, 4, rgba, 4), 0);

    auto loaded = Texture2D::LoadFromFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const Texture2D& texture = *loaded.value();
    EXPECT_EQ(texture.name, "sunset");
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(texture.GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
}

TEST(Texture2D, UnreadableFilesFailWithOneLineNamingTheFile) {
    TemporaryDirectory directory;
    const std::string garbage = (directory.Path() / "broken.png").string();
    std::ofstream(garbage) << "not an image";
    for (const std::string& path : {garbage, (directory.Path() / "absent.png").string()}) {
        LogCapture capture;
        auto loaded = Texture2D::LoadFromFile(path);
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().find(path), std::string::npos) << loaded.error();
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, path));
    }
}

}  // namespace
}  // namespace engine
