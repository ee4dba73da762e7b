#pragma once
// A small assets folder for whole-game tests: one packaged painting, the packaged splash shapes,
// studio look (tiles, sound effects, skins) and service configurations, and per song a short
// generated tone, a note file of quarter notes and its catalogue entry; runs of it take seconds
// of virtual time.

#include <filesystem>
#include <string>
#include <vector>

namespace test_common {

struct GameSong {
    std::string name;
    std::string id;
    int level = 1;
    int unlock = 0;  // the catalogue's "type": 0 free, 2 unlocked by a rewarded video
    // Quarter notes from 0 s, half a second apart. A run counts its completion only from notes
    // met once the audio has run its lead time (2.3 s behind a song clock at 4.6 s): 12 notes
    // finish at 100 %, 6 at 0 %.
    int notes = 12;
};

// Writes the folder; the songs' files are named after their ids.
void WriteGameAssets(const std::filesystem::path& folder, const std::vector<GameSong>& songs);

// A row of the painting table, named after a packaged painting.
struct GamePainting {
    std::string name;
    int progressType = 10;  // 10 stars, 20 video, 30 three-star songs, 40 share, 50 paintings
    int progressValue = 0;
};

// Replaces the folder's one painting with these, in this order.
void WriteGamePaintings(const std::filesystem::path& folder,
                        const std::vector<GamePainting>& paintings);

// Stores what a player who has played once has: the tutorial counts as completed, so the home
// screen opens without its first-visit overlay. The store must not be open.
void StoreTutorialCompleted(const std::filesystem::path& dataDir);

}  // namespace test_common
