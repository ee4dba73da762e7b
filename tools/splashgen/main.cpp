// splashgen: writes the splash shapes to DIR/splash_NN.png. Usage: splashgen DIR

#include <cstdio>
#include <string>

#include "tools/common/png_file.h"
#include "tools/splashgen/splash.h"

namespace {

struct SplashPlan {
    int size;
    uint64_t seed;
};
// Sizes spread over 64..160 px so the cover is worn away in patches of varied scale.
constexpr SplashPlan kSplashes[] = {{64, 11},  {80, 12},  {96, 13},  {112, 14},
                                    {120, 15}, {128, 16}, {144, 17}, {160, 18}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: splashgen DIR\n");
        return 2;
    }
    bool ok = true;
    int number = 1;
    for (const SplashPlan& plan : kSplashes) {
        tools::splashgen::SplashShape shape = tools::splashgen::MakeSplash(plan.size, plan.seed);
        char name[32];
        std::snprintf(name, sizeof name, "/splash_%02d.png", number++);
        ok = tools::WriteFile(argv[1] + std::string(name),
                              tools::EncodePng(shape.size, shape.size, shape.rgba)) &&
             ok;
    }
    return ok ? 0 : 1;
}
