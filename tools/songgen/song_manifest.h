#pragma once
// The data files that describe the built-in songs: the song catalogue and the song-data rows
// from which each song's data asset is assembled.

#include <nlohmann/json.hpp>
#include <vector>

#include "tools/songgen/composition.h"

namespace tools::songgen {

// {"songs": [...], "version": n}, the own-songs entry first, then the built-in songs.
nlohmann::ordered_json CatalogueJson();

// One row per composed song: title, note-file name, audio path, painting, tempo, length.
nlohmann::ordered_json SongsJson(const std::vector<Composition>& songs);

// Where a song's files go, relative to the assets folder.
std::string NoteFilePath(const SongStyle& style);
std::string AudioPath(const SongStyle& style);

}  // namespace tools::songgen
