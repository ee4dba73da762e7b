#pragma once
// One song of the built-in catalogue, as much of it as a song run needs, until the run takes
// the framework's song record (SongData). Both are read by the same catalogue reader.

#include "framework/catalogue/song_enums.h"
#include "platform/engine/result.h"

#include <filesystem>
#include <string>
#include <vector>

struct CatalogueSong {
    std::string Name;
    std::string Id;
    int Level = 0;
    Kivomar::Framework::SongType Type = Kivomar::Framework::SongType::SongList;
    Kivomar::Framework::UnlockType UnlockCondition = Kivomar::Framework::UnlockType::Default;
    std::string FileName;
    std::string SongLink;  // audio path relative to the assets folder
};

// Reads catalogue.json (see song_list_json.h), where `type` is the unlock condition; a run also
// needs every song to have its name, id, level, type and fileName. A bad file is an error naming
// it.
engine::Result<std::vector<CatalogueSong>> ReadCatalogue(const std::filesystem::path& file);
// The same for a catalogue text; `source` names it in the error.
engine::Result<std::vector<CatalogueSong>> ReadCatalogueText(const std::string& text,
                                                             const std::string& source);

// The song whose Name, Id or FileName is `nameOrId` in any letter case, or null.
const CatalogueSong* FindCatalogueSong(const std::vector<CatalogueSong>& songs,
                                       const std::string& nameOrId);
