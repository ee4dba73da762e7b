#pragma once
// PNG encoding for the asset tools (stb_image_write): in memory, so tests can compare bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// `rgba` holds width * height * 4 bytes, rows from the top.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

// Writes the bytes to `path`, creating its folder; false (and a line on stderr) on failure.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace tools
