/*
 * Reads the song list up front and a song's analysis tracks only on request. Load builds the
 * shared song objects and hands them over with the tracks folder; LoadTracks later fills one of
 * them in place and notes the outcome in stored_. A bad list fails the whole load, while bad
 * tracks cost only a warning and a false result.
 */
#include "content/library/song_assets.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <optional>

namespace fs = std::filesystem;

namespace {

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

std::optional<engine::analysis::AnalysisTracks> ReadTracks(const fs::path& file) {
    auto asset = engine::ReadJsonFile(file);
    if (!asset.ok()) {
        engine::LogWarning(asset.error() + "; analysing the song's audio instead");
        return std::nullopt;
    }
    try {
        return asset.value().at("tracks").get<engine::analysis::AnalysisTracks>();
    } catch (const nlohmann::json::exception& e) {
        engine::LogWarning(file.string() + ": " + e.what() +
                           "; analysing the song's audio instead");
        return std::nullopt;
    }
}

}  // namespace

SongAssets::SongAssets(std::vector<std::shared_ptr<SongsData>> songs, fs::path tracksFolder)
    : songs_(std::move(songs)), tracksFolder_(std::move(tracksFolder)) {}

engine::Result<SongAssets> SongAssets::Load(const fs::path& assetsDir) {
    const fs::path file = assetsDir / "data" / "songs.json";
    auto json = engine::ReadJsonFile(file);
    if (!json) return Fail(json.error());
    std::vector<std::shared_ptr<SongsData>> songs;
    try {
        // A row without a title or file name throws, which refuses the whole list, not just that
        // row.
        for (const auto& row : json.value().at("songs")) {
            auto song = std::make_shared<SongsData>();
            row.at("title").get_to(song->title);
            row.at("fileName").get_to(song->fileName);
            songs.push_back(std::move(song));
        }
    } catch (const nlohmann::json::exception& e) {
        return Fail(file.string() + ": " + e.what());
    }
    if (songs.empty()) return Fail(file.string() + ": no songs");
    return SongAssets(std::move(songs), assetsDir / "data" / "songdata");
}

bool SongAssets::LoadTracks(SongsData& song) {
    // Songs are told apart by address, so a copy of a song would be read afresh. A failure is
    // remembered as well.
    if (auto known = stored_.find(&song); known != stored_.end()) return known->second;
    auto tracks = ReadTracks(tracksFolder_ / (song.fileName + ".json"));
    if (tracks) song.SetTracks(std::move(*tracks));
    // Moving the tracks out leaves the optional engaged, so has_value still tells whether the read
    // worked.
    stored_.emplace(&song, tracks.has_value());
    return tracks.has_value();
}
