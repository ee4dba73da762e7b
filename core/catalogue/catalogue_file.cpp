/*
 * Reads the catalogue text into song records and looks songs up in the result. The text is parsed
 * as JSON, checked for required keys, read into song objects and then converted one by one. A
 * failure at any step is logged here and returned, so callers need not log it again.
 */
#include "core/catalogue/catalogue_file.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cctype>

namespace {

// A run needs to know a song by name, id and file name; the catalogue reader alone would let
// them default to empty.
std::string MissingKey(const nlohmann::json& root) {
    // An empty result means no missing key was found, not that the catalogue is well formed: a
    // wrong overall shape is left for ReadSongList to judge. Only the presence of a key is tested,
    // not its type or whether its value is empty.
    if (!root.is_object() || !root.contains("songs") || !root["songs"].is_array()) return {};
    for (const nlohmann::json& row : root["songs"]) {
        if (!row.is_object()) return {};
        for (const char* key : {"name", "id", "level", "type", "fileName"}) {
            if (!row.contains(key)) return "a song has no \"" + std::string(key) + "\"";
        }
    }
    return {};
}

}  // namespace

std::shared_ptr<Kivomar::Framework::SongData> ToSongData(
    const Kivomar::Framework::SongObject& object) {
    auto song = std::make_shared<Kivomar::Framework::SongData>();
    song->SetId(object.id);
    song->SetName(object.name);
    song->SetLevel(object.level);
    song->SetUnlockCondition(object.type);
    song->songLink = object.songLink;
    song->fileName = object.fileName;
    return song;
}

engine::Result<SongDataList> ReadCatalogue(const std::filesystem::path& file) {
    auto text = engine::ReadFileText(file);
    if (!text) {
        engine::LogError(text.error());
        return engine::Error{text.error()};
    }
    return ReadCatalogueText(text.value(), file.string());
}

engine::Result<SongDataList> ReadCatalogueText(const std::string& text, const std::string& source) {
    auto json = engine::ParseJson(text, source);
    if (!json) {
        engine::LogError(json.error());
        return engine::Error{json.error()};
    }
    if (const std::string missing = MissingKey(json.value()); !missing.empty()) {
        const std::string message = source + ": " + missing;
        engine::LogError(message);
        return engine::Error{message};
    }
    auto list = Kivomar::Framework::ReadSongList(json.value(), source);
    if (!list) {
        engine::LogError(list.error());
        return engine::Error{list.error()};
    }
    SongDataList songs;
    for (const Kivomar::Framework::SongObject& object : list.value().songs)
        songs.push_back(ToSongData(object));
    return songs;
}

namespace {

// Passing both end iterators makes strings of different length unequal. The casts are needed
// because tolower is undefined for negative char values; letters are compared byte by byte.
bool SameLetters(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// The first song in catalogue order that matches on any of the three fields wins, so an earlier
// song's file name beats a later song's id.
std::shared_ptr<Kivomar::Framework::SongData> FindSong(const SongDataList& songs,
                                                       const std::string& nameOrId) {
    for (const auto& song : songs) {
        if (SameLetters(song->Name(), nameOrId) || SameLetters(song->Id(), nameOrId) ||
            SameLetters(song->fileName, nameOrId)) {
            return song;
        }
    }
    return nullptr;
}
