#pragma once
// The built-in catalogue file as the content library reads it: the same songs the catalogue
// service holds (SongData), checked more strictly, since a run needs every song's name, id,
// level, type and fileName. Stars are the catalogue service's to read.

#include "core/catalogue/song_data.h"
#include "core/catalogue/song_list_json.h"
#include "platform/engine/result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using SongDataList = std::vector<std::shared_ptr<Kivomar::Framework::SongData>>;

// A record of one song object, without its stars.
std::shared_ptr<Kivomar::Framework::SongData> ToSongData(
    const Kivomar::Framework::SongObject& object);

// Reads catalogue.json (see song_list_json.h), where `type` is the unlock condition. A bad file
// is an error naming it.
engine::Result<SongDataList> ReadCatalogue(const std::filesystem::path& file);
// The same for a catalogue text; `source` names it in the error.
engine::Result<SongDataList> ReadCatalogueText(const std::string& text, const std::string& source);

// The song whose Name, Id or fileName is `nameOrId` in any letter case, or null.
std::shared_ptr<Kivomar::Framework::SongData> FindSong(const SongDataList& songs,
                                                       const std::string& nameOrId);
