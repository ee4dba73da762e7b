/*
 * Builds the JSON for the song catalogue and for the song-data rows. The catalogue comes from the
 * song table alone, while the rows come from finished compositions, with the table consulted just
 * for the painting. Both take audio paths from AudioPath, so they agree on where a song's sound
 * lives, and ordered_json keeps the keys in the order written here.
 */
#include "tools/songgen/song_manifest.h"

#include <cmath>

#include "tools/songgen/song_table.h"

namespace tools::songgen {
namespace {

constexpr int kCatalogueVersion = 1;
constexpr int kEmbedded = 0;  // the catalogue's asset source: packaged with the game

// The result is still in seconds, rounded to whole milliseconds: 61.23456 becomes 61.235.
double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

}  // namespace

std::string NoteFilePath(const SongStyle& style) {
    return "StreamingAssets/" + style.fileName + ".bin";
}
std::string AudioPath(const SongStyle& style) {
    return "songs/" + style.fileName + ".ogg";
}

nlohmann::ordered_json CatalogueJson() {
    nlohmann::ordered_json songs = nlohmann::ordered_json::array();
    OwnSongEntry own = OwnSongsEntry();
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // every element here must keep that shape.
    songs.push_back({{"name", own.name},
                     {"level", 0},
                     {"id", own.id},
                     {"type", static_cast<int>(UnlockType::YourSong)},
                     {"dataSource", kEmbedded},
                     {"songLink", ""},
                     {"fileName", own.fileName}});
    for (const CatalogueSong& song : BuiltInSongs()) {
        songs.push_back({{"name", song.style.title},
                         {"level", song.level},
                         {"id", song.id},
                         {"type", static_cast<int>(song.unlock)},
                         {"dataSource", kEmbedded},
                         {"songLink", AudioPath(song.style)},
                         {"fileName", song.style.fileName}});
    }
    return {{"songs", songs}, {"version", kCatalogueVersion}};
}

nlohmann::ordered_json SongsJson(const std::vector<Composition>& compositions) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    const std::vector<CatalogueSong>& table = BuiltInSongs();
    for (const Composition& song : compositions) {
        std::string painting;
        // A composition carries its style but no painting, so the table entry is found by
        // fileName, which must therefore be unique. With no match the painting stays empty.
        for (const CatalogueSong& entry : table) {
            if (entry.style.fileName == song.style.fileName) painting = entry.painting;
        }
        rows.push_back({{"title", song.style.title},
                        {"fileName", song.style.fileName},
                        {"audio", AudioPath(song.style)},
                        {"painting", painting},
                        {"beatsPerMinute", song.style.beatsPerMinute},
                        {"durationSeconds", Milliseconds(song.Seconds())},
                        {"leadNotes", song.lead.notes.size()}});
    }
    return {{"songs", rows}};
}

}  // namespace tools::songgen
