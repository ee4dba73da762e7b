#pragma once
// Whole-file reads and JSON parsing with errors that name the file (and line and column).

#include "platform/engine/result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

Result<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);
Result<std::string> ReadFileText(const std::filesystem::path& path);

// `source` names the text in errors: "catalogue.json: line 3, column 14: ...".
Result<nlohmann::json> ParseJson(std::string_view text, const std::string& source);
Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& path);

}  // namespace engine
