#pragma once
// The built-in songs: how each is composed and how the catalogue lists it.

#include <string>
#include <vector>

#include "core/catalogue/song_enums.h"
#include "tools/songgen/song_style.h"

namespace tools::songgen {

// The game's own numbering, so the catalogue written here is the one it reads.
using UnlockType = Kivomar::Framework::UnlockType;

struct CatalogueSong {
    SongStyle style;
    int level;
    std::string id;
    UnlockType unlock;
    std::string painting;  // the painting suggested for the song's data asset
};

// In catalogue order. Names never contain one another: unlocked songs are a substring list.
const std::vector<CatalogueSong>& BuiltInSongs();

// The catalogue entry that opens the player's own songs; it has no note file and no audio.
struct OwnSongEntry {
    std::string name;
    std::string id;
    std::string fileName;
};
OwnSongEntry OwnSongsEntry();

}  // namespace tools::songgen
