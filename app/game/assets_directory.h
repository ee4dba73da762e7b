#pragma once
// Where the built-in assets are.

#include <filesystem>

// TIDEMARK_ASSETS_DIR, else share/tidemark/assets next to the binary's prefix, else the source
// tree's assets/.
std::filesystem::path FindAssetsDirectory();
