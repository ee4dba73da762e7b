/*
 * Checks Texture2D in memory and through files written into a temporary directory. The memory
 * tests cover the version counter and pixel access beyond the edges; the file tests put something
 * on disk, load it, and check the pixels or the failure. Where log lines are counted, a LogCapture
 * is created before the call so that it sees what the call logs. ReadSize and LoadFromFile must
 * refuse a bad size with the same words.
 */
#include "platform/graphics/texture2d.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <sys/stat.h>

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
    // Each coordinate clamps by itself: x 5 becomes 1 and y -3 becomes 0, which is the pixel just
    // written.
    EXPECT_EQ(texture.GetPixel32(5, -3), (Color32{1, 2, 3, 4}));
    // With rows of two stored end to end, an unchecked write to (2, 0) would land on (0, 1) and
    // one to (-1, 1) on (1, 0), so the whole image is searched for a stray 9.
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
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(garbage) << "not an image";
    // A pipe in a painting's place fails at once instead of waiting for a writer.
    const std::string pipe = (directory.Path() / "pipe.png").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // /dev/zero can be read but never ends, so a loader reading up to the end of the file would
    // hang on it.
    for (const std::string& path :
         {garbage, (directory.Path() / "absent.png").string(), pipe, std::string("/dev/zero")}) {
        LogCapture capture;
        auto loaded = Texture2D::LoadFromFile(path);
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().find(path), std::string::npos) << loaded.error();
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, path));
    }
}

// A 2 x 2 PNG whose header claims `width` x `height` (stb_image does not check the header's CRC).
std::string WritePngClaiming(const TemporaryDirectory& directory, const std::string& name,
                             uint32_t width, uint32_t height) {
    const std::string path = (directory.Path() / name).string();
    const unsigned char rgba[16] = {};
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a string. A row is 2 pixels of 4 bytes, hence 8.
    EXPECT_NE(stbi_write_png(path.c_str(), 2, 2, 4, rgba, 8), 0);
    // Opening for reading and writing together keeps the file's bytes; writing alone would empty
    // it first.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(16);  // the IHDR chunk's width, then its height, big-endian
    for (uint32_t value : {width, height}) {
        // Highest byte first: 8193 is 0x2001 and goes out as 00 00 20 01.
        for (int shift = 24; shift >= 0; shift -= 8)
            file.put(static_cast<char>((value >> shift) & 0xff));
    }
    return path;
}

TEST(Texture2D, ImagesOfNoPixelsOrTooManyAreRefusedBeforeDecoding) {
    struct Case {
        const char* name;
        uint32_t width, height;
        const char* reason;
    };
    // The last case is one pixel over the limit in width alone, so each side has to be checked,
    // not just the area.
    const Case cases[] = {
        {"zero.png", 0, 2, "zero.png: it is 0 x 2 pixels; an image may be 1 to 8192 pixels"},
        {"huge.png", 0x7fffffff, 2, "huge.png: it is 2147483647 x 2 pixels"},
        {"square.png", 20000, 20000, "square.png: it is 20000 x 20000 pixels"},
        {"wide.png", 8193, 10, "wide.png: it is 8193 x 10 pixels"},
    };
    TemporaryDirectory directory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WritePngClaiming(directory, c.name, c.width, c.height);
        LogCapture capture;
        auto size = Texture2D::ReadSize(path);
        auto loaded = Texture2D::LoadFromFile(path);
        ASSERT_FALSE(size.ok());
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
        EXPECT_EQ(size.error(), loaded.error());
        EXPECT_EQ(capture.Count(LogLevel::Error), 2u) << "one line for each call";
    }
}

TEST(Texture2D, TheCallerMayAllowLessThanTheDefaultSide) {
    TemporaryDirectory directory;
    const std::string path = (directory.Path() / "splash.png").string();
    const unsigned char rgba[4 * 4 * 4] = {};
    ASSERT_NE(stbi_write_png(path.c_str(), 4, 4, 4, rgba, 16), 0);
    LogCapture capture;
    // The second argument is the longest side allowed, itself included: 3 refuses this 4 x 4 image
    // and 4 accepts it.
    EXPECT_FALSE(Texture2D::LoadFromFile(path, 3).ok());
    auto size = Texture2D::ReadSize(path, 4);
    ASSERT_TRUE(size.ok()) << size.error();
    EXPECT_EQ(size.value(), (std::pair{4, 4}));
    EXPECT_TRUE(Texture2D::LoadFromFile(path, 4).ok());
}

}  // namespace
}  // namespace engine
