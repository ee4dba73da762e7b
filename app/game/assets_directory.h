#pragma once
// Where the built-in assets are.

#include <filesystem>
#include <optional>

// `given` (--assets-dir) when there is one, else TIDEMARK_ASSETS_DIR, else
// share/tidemark/assets under the prefix the binary is installed in (found from its own
// location, so an installed game needs no source tree), else the source tree's assets/.
std::filesystem::path FindAssetsDirectory(const std::optional<std::filesystem::path>& given = {});
