#pragma once
// The best stars per catalogue level, kept in the preference store under "LEVEL_{level}"
// (0-3; absent is 0). Songs of the same level share one key.

#include "core/catalogue/song_data.h"

#include <cstdint>
#include <string>

namespace Kivomar::Framework {

class ISongRepository;

std::string LevelStarKey(std::int32_t level);
std::int32_t GetLevelStars(std::int32_t level);

// The end of a run with `stars` on `song`: only a result above the stored best is stored; then
// the song's Star follows and its catalogue entry is updated. Returns how many stars the result
// gained over the stored best (0 when it is no better), for the progression's star total.
std::int32_t RecordBestStars(ISongRepository& catalogue, const SongPtr& song, std::int32_t stars);

}  // namespace Kivomar::Framework
