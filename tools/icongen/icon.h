#pragma once
// The game's desktop icon: a drop of paint falling onto a paddle, on a rounded tile of the
// game's night blue. Drawn from shapes at any size, so each size is sharp (4 x 4 samples a
// pixel for smooth edges).

#include <cstdint>
#include <vector>

namespace tools::icongen {

// The sizes installed under share/icons/hicolor.
inline constexpr int kSizes[] = {32, 48, 64, 128, 256};

// size * size * 4 bytes of RGBA, rows from the top; transparent outside the tile.
std::vector<uint8_t> DrawIcon(int size);

}  // namespace tools::icongen
