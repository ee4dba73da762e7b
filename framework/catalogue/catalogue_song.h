#pragma once
// One song of the built-in catalogue, as much of it as a song run needs. The framework's full
// song record will replace it; the field names are the same.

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

// Reads catalogue.json ({"songs": [{name, level, id, type, songLink, fileName}]}), where `type`
// is the unlock condition. A bad file is an error naming it.
engine::Result<std::vector<CatalogueSong>> ReadCatalogue(const std::filesystem::path& file);

// The song whose Name or Id is `nameOrId`, or null.
const CatalogueSong* FindCatalogueSong(const std::vector<CatalogueSong>& songs,
                                       const std::string& nameOrId);
