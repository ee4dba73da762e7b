#pragma once
// The built-in songs: how each is composed and how the catalogue lists it.

#include <string>
#include <vector>

#include "tools/songgen/song_style.h"

namespace tools::songgen {

// Catalogue unlock conditions, as the catalogue JSON numbers them.
enum class UnlockType {
    Default = 0,
    Progression = 1,
    Ads = 2,
    SoftCurrency = 3,
    HardCurrency = 4,
    Gift = 5,
    YourSong = 6
};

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
