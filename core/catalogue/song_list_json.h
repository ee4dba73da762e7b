#pragma once
// The catalogue JSON: {"songs": [{"name", "level", "id", "type", "dataSource", "songLink",
// "fileName"}], "version"}. Keys are case-sensitive; a missing key keeps the field's default,
// keys not listed are ignored, and the enumerations are JSON integers. A value of another JSON
// type, or an unlock type outside UnlockType, makes the text bad.

#include "core/catalogue/song_enums.h"
#include "platform/engine/result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Kivomar::Framework {

// One song object as the JSON holds it.
struct SongObject {
    std::string name;
    std::int32_t level = 0;
    std::string id;
    UnlockType type = UnlockType::Default;
    std::int32_t dataSource = 0;  // read, not carried into the song record
    std::string songLink;
    std::string fileName;
};

struct SongListObject {
    std::vector<SongObject> songs;
    std::int32_t version = 0;
};

// `source` names the text in the error.
engine::Result<SongListObject> ReadSongList(const nlohmann::json& root, const std::string& source);

}  // namespace Kivomar::Framework
