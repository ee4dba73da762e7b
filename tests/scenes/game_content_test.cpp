// The game scene's content read from an assets folder: paintings, splash shapes and songs.

#include "scenes/game_content.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A `width` x `height` PNG whose header then claims `claimedWidth` x `claimedHeight` (stb_image
// does not check the header's CRC).
void WritePng(const fs::path& path, int width, int height, uint32_t claimedWidth,
              uint32_t claimedHeight) {
    const std::vector<unsigned char> rgba(static_cast<size_t>(width * height * 4), 255);
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4), 0);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(16);  // the IHDR chunk's width, then its height, big-endian
    for (uint32_t value : {claimedWidth, claimedHeight}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            file.put(static_cast<char>((value >> shift) & 0xff));
    }
}

struct BadHeader {
    const char* label;
    uint32_t width, height;
};

class GameContentWithABadImage : public ::testing::TestWithParam<BadHeader> {
  protected:
    void SetUp() override {
        const fs::path root = assets.Path();
        fs::create_directories(root / "data");
        fs::create_directories(root / "paintings");
        fs::create_directories(root / "splashes");
        std::ofstream(root / "data" / "paintings.json")
            << R"({"paintings": [{"img": "Broken"}, {"img": "Fine"}]})";
        std::ofstream(root / "data" / "songs.json")
            << R"({"songs": [{"title": "Tune", "fileName": "Tune"}]})";
        const BadHeader& bad = GetParam();
        WritePng(root / "paintings" / "Broken.png", 8, 6, bad.width, bad.height);
        WritePng(root / "paintings" / "Fine.png", 8, 6, 8, 6);
        WritePng(root / "splashes" / "a.png", 4, 4, 4, 4);
        // Fine for a painting, absurd for a splash: eight of them once took 4 GB.
        WritePng(root / "splashes" / "b.png", 4, 4, 4000, 4000);
    }

    engine::TemporaryDirectory assets;
};

// The broken painting and shape are refused, one line each naming them; the run goes on with
// the other paintings' size, a plain cover when it picks the broken one, and the other shape.
TEST_P(GameContentWithABadImage, RefusesItBeforeDecodingAndGoesOnWithTheOthers) {
    engine::LogCapture log;

    auto content = LoadGameSceneContent(assets.Path());

    ASSERT_TRUE(content.ok()) << content.error();
    EXPECT_EQ(content.value().paintingWidth, 8);
    EXPECT_EQ(content.value().paintingHeight, 6);
    ASSERT_EQ(content.value().paintings.size(), 2u);
    EXPECT_EQ(content.value().paintings[0]->rect.width, 8);
    EXPECT_EQ(content.value().splashShapes.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.png: it is "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "b.png: it is 4000 x 4000 pixels"));

    EXPECT_EQ(content.value().paintingLoader("Broken"), nullptr);
    EXPECT_NE(content.value().paintingLoader("Fine"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

INSTANTIATE_TEST_SUITE_P(Headers, GameContentWithABadImage,
                         ::testing::Values(BadHeader{"NoWidth", 0, 6},
                                           BadHeader{"Width0x7FFFFFFF", 0x7fffffff, 6},
                                           BadHeader{"TwentyThousandSquare", 20000, 20000}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
