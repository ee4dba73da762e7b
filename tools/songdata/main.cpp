// songdata ASSETS_DIR: for every row of ASSETS_DIR/data/songs.json, decodes its audio, computes
// the analysis tracks and writes ASSETS_DIR/data/songdata/<fileName>.json — the song's data asset.
// Deterministic: the same audio gives the same file, byte for byte.

#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"
#include "platform/engine/file_io.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Returns 0 or 1 so that main can add the results up as a failure count. Audio that fails to
// decode is reported and costs only its own row.
int WriteSongData(const std::filesystem::path& assets, const nlohmann::json& row) {
    const std::string fileName = row.at("fileName");
    const auto clip = engine::audio::DecodeFile(assets / row.at("audio").get<std::string>());
    if (!clip.ok()) {
        std::cerr << "songdata: " << clip.error() << '\n';
        return 1;
    }
    const auto tracks = engine::analysis::AnalyzeClip(clip.value());
    // The ordered variant keeps the keys in the order written here, where plain json would sort
    // them by name.
    nlohmann::ordered_json asset = {
        {"title", row.at("title")},       {"fileName", fileName}, {"audio", row.at("audio")},
        {"painting", row.at("painting")}, {"tracks", *tracks},
    };
    const auto out = assets / "data" / "songdata" / (fileName + ".json");
    // The stream is a temporary, flushed and closed at the end of this statement, before the
    // summary is printed.
    std::ofstream(out) << asset.dump() << '\n';
    std::cout << out.string() << ": " << tracks->onsets.size() << " onsets, "
              << tracks->beats.size() << " beats, tempo " << tracks->tempo << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: songdata ASSETS_DIR\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const auto songs = engine::ReadJsonFile(assets / "data" / "songs.json");
    if (!songs.ok()) {
        std::cerr << "songdata: " << songs.error() << '\n';
        return 2;
    }
    // An ofstream does not create directories, so this has to come before the first row is
    // written. An existing directory is left as it is.
    std::filesystem::create_directories(assets / "data" / "songdata");
    int failures = 0;
    for (const auto& row : songs.value().at("songs"))
        failures += WriteSongData(assets, row);
    // Exit status 1 means at least one row failed, while 2 is kept for bad usage or an unreadable
    // song list.
    return failures == 0 ? 0 : 1;
}
