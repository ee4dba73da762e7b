#pragma once
// Whole-file reads and JSON parsing with errors that name the file (and line and column).

#include "platform/engine/result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Files read whole are content: note files, data tables, the catalogue. Anything larger is not
// one, and is refused rather than read into memory.
inline constexpr std::uintmax_t kMaxWholeFileBytes = 64ull * 1024 * 1024;

// Refuses what is not a regular file (a pipe would block forever, a device never ends) and files
// larger than `maxBytes`.
Result<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes = kMaxWholeFileBytes);
Result<std::string> ReadFileText(const std::filesystem::path& path);

// `source` names the text in errors: "catalogue.json: line 3, column 14: ...".
Result<nlohmann::json> ParseJson(std::string_view text, const std::string& source);
Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& path);

}  // namespace engine
