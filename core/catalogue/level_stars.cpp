/*
 * Keeps the best star count per level in the preferences and passes improvements on to the song
 * record and the catalogue. Songs with the same level number share one stored count.
 */
#include "core/catalogue/level_stars.h"

#include "core/catalogue/song_repository.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <cassert>

namespace Kivomar::Framework {

std::string LevelStarKey(std::int32_t level) {
    return "LEVEL_" + std::to_string(level);
}

std::int32_t GetLevelStars(std::int32_t level) {
    return engine::Preferences::GetInt(LevelStarKey(level), 0);
}

// Returns the stars gained, not the total: 3 over a stored 2 gives 1, while 2 over a stored 3
// gives 0 and changes nothing.
std::int32_t RecordBestStars(ISongRepository& catalogue, const SongPtr& song, std::int32_t stars) {
    assert(song && "a run's stars are recorded for the user data's current song: set it first");
    const std::int32_t old = GetLevelStars(song->Level());
    if (old >= stars) return 0;
    engine::Preferences::SetInt(LevelStarKey(song->Level()), stars);
    engine::Log("TEST 01");
    engine::Log("AddStars" + std::to_string(stars - old));
    song->SetStar(stars);
    catalogue.UpdateEntry(song);
    return stars - old;
}

}  // namespace Kivomar::Framework
