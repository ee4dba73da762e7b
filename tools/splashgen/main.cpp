// splashgen: writes the splash shapes to DIR/splash_NN.png. Usage: splashgen DIR

#include <cstdio>
#include <string>

#include "tools/common/png_file.h"
#include "tools/splashgen/splash.h"

namespace {

using tools::splashgen::SplashPlan;

// Core radii of 56..70 px. The sparsest built-in song lays its spots about 85 × 74 px apart
// (56 px to a cell's farthest corner): blobs this size, arms and lumps included, overlap their
// neighbours, so a whole run leaves white only at spots no note used. Larger ones would show
// most of a dense song's painting (18 × 15 spots) within its first quarter. Turned an eighth of
// a circle apart and mirrored by the canvas at random, no two landings look alike.
constexpr SplashPlan kSplashes[] = {{56, 0.00f, 21}, {58, 0.79f, 22}, {60, 1.57f, 23},
                                    {62, 2.36f, 24}, {64, 3.14f, 25}, {66, 3.93f, 26},
                                    {68, 4.71f, 27}, {70, 5.50f, 28}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: splashgen DIR\n");
        return 2;
    }
    bool ok = true;
    int number = 1;
    for (const SplashPlan& plan : kSplashes) {
        tools::splashgen::SplashShape shape = tools::splashgen::MakeSplash(plan);
        char name[32];
        std::snprintf(name, sizeof name, "/splash_%02d.png", number++);
        ok = tools::WriteFile(argv[1] + std::string(name),
                              tools::EncodePng(shape.size, shape.size, shape.rgba)) &&
             ok;
    }
    return ok ? 0 : 1;
}
