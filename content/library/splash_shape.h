#pragma once
// A splash shape as the painter uses it: which pixels belong to the shape (alpha above 0.5),
// and the same as runs of columns per row, which is what erasing walks.

#include "platform/engine/result.h"
#include "platform/graphics/texture2d.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct SplashShape {
    struct Run {
        int begin, end;  // columns [begin, end)
    };
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> inside;  // row by row from the bottom
    std::vector<std::vector<Run>> runs;

    static SplashShape FromTexture(const engine::Texture2D& texture);
    static SplashShape FromMask(int width, int height, std::vector<std::uint8_t> inside);

    // The same shape `scale` times as wide and high (nearest pixel), at least one pixel.
    SplashShape Scaled(float scale) const;
    int Area() const;  // pixels inside
};

// Every .png of `folder`, in file name order. A shape that cannot be read or is too large is
// left out (one line naming it); none at all is an error naming the folder (logged once).
engine::Result<std::vector<SplashShape>> LoadSplashShapes(const std::filesystem::path& folder);
