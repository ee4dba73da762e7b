#pragma once
// Splash silhouettes: a lumpy blob with tendrils that end in drops, and loose droplets around
// it. The mask lives in the alpha channel (white RGB); the canvas treats alpha > 0.5 as paint.

#include <cstdint>
#include <vector>

namespace tools::splashgen {

struct SplashShape {
    int size;  // width = height, in pixels
    std::vector<uint8_t> rgba;
};

SplashShape MakeSplash(int size, uint64_t seed);

}  // namespace tools::splashgen
