/*
 * Builds on disk the assets folder and stored preference that a whole-game test starts from. Fixed
 * content is copied from the packaged assets, while the songs, their notes and the JSON tables are
 * generated from the caller's lists. WriteGameAssets comes first, and WriteGamePaintings may then
 * replace its single painting. File system errors are thrown as exceptions, so they end the setup.
 */
#include "tests/common/game_assets.h"

#include "platform/engine/preference_store.h"
#include "tests/common/tone_wav.h"
#include "tests/gameplay/midi_bytes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test_common {

namespace {

constexpr double kToneSeconds = 1.5;  // beyond the last note, for the run's ending

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete on
    // return; binary mode keeps note bytes unchanged.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

// The folder should be fresh: copy_file throws when its target already exists.
void WriteGameAssets(const fs::path& folder, const std::vector<GameSong>& songs) {
    const fs::path packaged = TIDEMARK_SOURCE_ASSETS;
    fs::create_directories(folder / "paintings");
    fs::copy_file(packaged / "paintings" / "DawnHills.png", folder / "paintings" / "DawnHills.png");
    // Without the recursive option, copy takes the files directly inside the directory and leaves
    // out its subdirectories.
    fs::copy(packaged / "splashes", folder / "splashes");
    fs::copy(packaged / "config", folder / "config");
    // The studio's look as packaged, so whole-game runs look and sound as the game does.
    fs::copy(packaged / "textures", folder / "textures");
    fs::copy(packaged / "sfx", folder / "sfx");
    fs::create_directories(folder / "data");
    fs::copy_file(packaged / "data" / "skins.json", folder / "data" / "skins.json");
    WriteText(folder / "data" / "paintings.json", R"({"paintings": [{"img": "DawnHills"}]})");
    nlohmann::json catalogue = {{"songs", nlohmann::json::array()}, {"version", 1}};
    nlohmann::json assets = {{"songs", nlohmann::json::array()}};
    for (const GameSong& song : songs) {
        // The id links the catalogue entry, the note file and the tone, so ids must be unique: a
        // repeated one would overwrite the earlier song's notes.
        catalogue["songs"].push_back({{"name", song.name},
                                      {"level", song.level},
                                      {"id", song.id},
                                      {"type", song.unlock},
                                      {"songLink", "songs/" + song.id + ".wav"},
                                      {"fileName", song.id}});
        assets["songs"].push_back({{"title", song.name}, {"fileName", song.id}});
        const std::vector<std::uint8_t> notes = gameplay_test::QuarterNotes(song.notes);
        WriteText(folder / "StreamingAssets" / (song.id + ".bin"),
                  std::string(notes.begin(), notes.end()));
        // Notes are half a second apart, so 12 of them give a tone of 12 * 0.5 + 1.5 = 7.5 s.
        WriteToneWav(folder / "songs" / (song.id + ".wav"), song.notes * 0.5 + kToneSeconds);
    }
    WriteText(folder / "data" / "catalogue.json", catalogue.dump(2));
    WriteText(folder / "data" / "songs.json", assets.dump(2));
}

void WriteGamePaintings(const fs::path& folder, const std::vector<GamePainting>& paintings) {
    const fs::path packaged = TIDEMARK_SOURCE_ASSETS;
    // Clearing the directory first drops the earlier painting and lets its name appear again in
    // the new list. A name listed twice still throws at the copy.
    fs::remove_all(folder / "paintings");
    fs::create_directories(folder / "paintings");
    nlohmann::json table = {{"paintings", nlohmann::json::array()}};
    for (const GamePainting& painting : paintings) {
        const std::string file = painting.name + ".png";
        fs::copy_file(packaged / "paintings" / file, folder / "paintings" / file);
        table["paintings"].push_back({{"img", painting.name},
                                      {"progressType", painting.progressType},
                                      {"progressValue", painting.progressValue}});
    }
    WriteText(folder / "data" / "paintings.json", table.dump(2));
}

void StoreTutorialCompleted(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    auto store = engine::PreferenceStore::Open(dataDir);
    // Throwing stops the test here, before a game could start without the flag.
    if (!store) throw std::runtime_error(store.error());
    store.value().SetInt("TutComplete", 1);
}

}  // namespace test_common
