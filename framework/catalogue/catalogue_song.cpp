/*
 * Reads the catalogue file straight into CatalogueSong values and finds one by name, id or file
 * name. ReadSong signals trouble in two ways: an out-of-range type comes back as an error, while a
 * missing required key or a wrong JSON type throws. ReadCatalogue folds both into one logged error
 * that starts with the file path, and a single bad song rejects the whole file.
 */
#include "framework/catalogue/catalogue_song.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

namespace {

engine::Result<CatalogueSong> ReadSong(const nlohmann::json& row) {
    CatalogueSong song;
    row.at("name").get_to(song.Name);
    row.at("id").get_to(song.Id);
    row.at("level").get_to(song.Level);
    // Checked as an int before the cast, so only 0 to 6 become an UnlockType; 7 is refused as an
    // unknown type.
    const int unlock = row.at("type").get<int>();
    if (unlock < 0 || unlock > static_cast<int>(Kivomar::Framework::UnlockType::YourSong)) {
        return engine::Error{"song \"" + song.Name + "\" has unknown type " +
                             std::to_string(unlock)};
    }
    song.UnlockCondition = static_cast<Kivomar::Framework::UnlockType>(unlock);
    row.at("fileName").get_to(song.FileName);
    // The one optional key: absent gives an empty string, but a value that is not a string still
    // throws.
    song.SongLink = row.value("songLink", std::string());
    return song;
}

}  // namespace

engine::Result<std::vector<CatalogueSong>> ReadCatalogue(const std::filesystem::path& file) {
    auto json = engine::ReadJsonFile(file);
    if (!json) {
        engine::LogError(json.error());
        return engine::Error{json.error()};
    }
    std::vector<CatalogueSong> songs;
    try {
        for (const nlohmann::json& row : json.value().at("songs")) {
            auto song = ReadSong(row);
            if (!song) {
                const std::string message = file.string() + ": " + song.error();
                engine::LogError(message);
                return engine::Error{message};
            }
            songs.push_back(std::move(song).value());
        }
    } catch (const nlohmann::json::exception& e) {
        const std::string message = file.string() + ": " + e.what();
        engine::LogError(message);
        return engine::Error{message};
    }
    return songs;
}

const CatalogueSong* FindCatalogueSong(const std::vector<CatalogueSong>& songs,
                                       const std::string& nameOrId) {
    // The result points into `songs`, so it holds only while that vector lives and its elements
    // stay in place.
    for (const CatalogueSong& song : songs) {
        if (song.Name == nameOrId || song.Id == nameOrId || song.FileName == nameOrId) return &song;
    }
    return nullptr;
}
