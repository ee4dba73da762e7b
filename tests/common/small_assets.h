#pragma once
// For tests: a small assets folder on disk, as the content library reads one: a catalogue of one
// song, two 8 x 6 paintings, one 4 x 4 splash shape, songs.json and the song's stored tracks, and
// a studio look (4 x 4 tiles, the starting skin, a blip for each sound effect).

#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_common {

// A `width` x `height` PNG whose header then claims `claimedWidth` x `claimedHeight` (stb_image
// does not check the header's CRC).
inline void WritePng(const std::filesystem::path& path, int width, int height,
                     std::uint32_t claimedWidth, std::uint32_t claimedHeight) {
    const std::vector<unsigned char> rgba(static_cast<size_t>(width * height * 4), 255);
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4), 0);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(16);  // the IHDR chunk's width, then its height, big-endian
    for (std::uint32_t value : {claimedWidth, claimedHeight}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            file.put(static_cast<char>((value >> shift) & 0xff));
    }
}

class SmallAssets {
  public:
    SmallAssets() {
        const std::filesystem::path root = Path();
        for (const char* folder :
             {"data/songdata", "paintings", "splashes", "StreamingAssets", "textures", "sfx"})
            std::filesystem::create_directories(root / folder);
        std::ofstream(root / "data" / "catalogue.json")
            << R"({"songs": [{"name": "Tune", "level": 1, "id": "song_tune", "type": 0,
                              "songLink": "songs/Tune.ogg", "fileName": "Tune"}]})";
        std::ofstream(root / "data" / "paintings.json")
            << R"({"paintings": [{"img": "Dawn"}, {"img": "Dusk"}]})";
        std::ofstream(root / "data" / "songs.json")
            << R"({"songs": [{"title": "Tune", "fileName": "Tune"}]})";
        std::ofstream(root / "data" / "songdata" / "Tune.json")
            << R"({"tracks": {"duration": 2, "tempo": 120, "onsets": [], "beats": [0.5, 1],
                              "chromas": [{"timestamp": 0, "length": 1, "note": 7}],
                              "segments": [], "volumes": []}})";
        WritePng(root / "paintings" / "Dawn.png", 8, 6, 8, 6);
        WritePng(root / "paintings" / "Dusk.png", 8, 6, 8, 6);
        WritePng(root / "splashes" / "a.png", 4, 4, 4, 4);
        WriteLook(root);
    }

    const std::filesystem::path& Path() const { return directory_.Path(); }

  private:
    static void WriteLook(const std::filesystem::path& root) {
        WritePng(root / "textures" / "wood.png", 4, 4, 4, 4);
        WritePng(root / "textures" / "brick_wall.png", 4, 4, 4, 4);
        std::ofstream(root / "data" / "skins.json") << R"({"skins": [
                {"skinName": "Plain", "skinCategory": 0, "value": 0, "income": 10,
                 "inGame": {"shape": "plank", "length": 1.6, "width": 0.28,
                            "primaryColor": "#808080", "secondaryColor": "#404040",
                            "glowColor": "#ffffff"}},
                {"skinName": "Bright", "skinCategory": 1, "value": 2, "income": 20,
                 "inGame": {"shape": "star", "length": 1.8, "width": 0.36,
                            "primaryColor": "#ffcc00", "secondaryColor": "#ff6600",
                            "glowColor": "#ffffcc"}}]})";
        for (const char* sound :
             {"bat", "canvas_splash", "miss_splash", "click", "star_chime", "combo_break"})
            WriteToneWav(root / "sfx" / (std::string(sound) + ".wav"), 0.05);
    }

    engine::TemporaryDirectory directory_;
};

}  // namespace test_common
