/*
 * Turns a parsed catalogue JSON into a SongListObject. ReadSongList calls ReadList, which hands
 * the rows of "songs" to ReadSong in order and stops at the first bad one, so a caller gets the
 * whole list or an error, not a part. Failed checks travel up as error results and wrong JSON
 * types as exceptions; ReadSongList turns both into an error that starts with the source.
 */
#include "core/catalogue/song_list_json.h"

namespace Kivomar::Framework {

namespace {

// Throws nlohmann's type error when the value is of another JSON type.
template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& field) {
    // A key that is present but null is not treated as missing: get_to throws for it.
    if (auto found = object.find(key); found != object.end()) found->get_to(field);
}

engine::Result<SongObject> ReadSong(const nlohmann::json& row) {
    if (!row.is_object()) return engine::Error{"a song is not a JSON object"};
    SongObject song;
    // Read before the type check, whose error quotes the name.
    ReadField(row, "name", song.name);
    ReadField(row, "level", song.level);
    ReadField(row, "id", song.id);
    std::int32_t unlock = 0;
    ReadField(row, "type", unlock);
    // The range is checked before the cast: 6 (YourSong) passes, while 7 and -1 are refused.
    if (unlock < 0 || unlock > static_cast<std::int32_t>(UnlockType::YourSong)) {
        return engine::Error{"song \"" + song.name + "\" has unknown type " +
                             std::to_string(unlock)};
    }
    song.type = static_cast<UnlockType>(unlock);
    ReadField(row, "dataSource", song.dataSource);
    ReadField(row, "songLink", song.songLink);
    ReadField(row, "fileName", song.fileName);
    return song;
}

engine::Result<SongListObject> ReadList(const nlohmann::json& root) {
    if (!root.is_object()) return engine::Error{"the catalogue is not a JSON object"};
    SongListObject list;
    ReadField(root, "version", list.version);
    auto songs = root.find("songs");
    // No "songs" key is a valid, empty catalogue that still carries its version.
    if (songs == root.end()) return list;
    if (!songs->is_array()) return engine::Error{"\"songs\" is not an array"};
    for (const nlohmann::json& row : *songs) {
        auto song = ReadSong(row);
        if (!song) return engine::Error{song.error()};
        list.songs.push_back(std::move(song).value());
    }
    return list;
}

}  // namespace

engine::Result<SongListObject> ReadSongList(const nlohmann::json& root, const std::string& source) {
    try {
        auto list = ReadList(root);
        if (!list) return engine::Error{source + ": " + list.error()};
        return list;
    } catch (const nlohmann::json::exception& e) {
        return engine::Error{source + ": " + e.what()};
    }
}

}  // namespace Kivomar::Framework
