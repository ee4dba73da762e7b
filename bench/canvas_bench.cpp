// One splash of the largest packaged shape (160 px) and one cover clear, on a cover the size
// of the packaged paintings. Targets: 30 us per splash, 1 ms per clear.

#include "gameplay/canvas/paint_on_canvas.h"
#include "platform/engine/engine.h"
#include "platform/graphics/texture2d.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kCoverWidth = 1024;
constexpr int kCoverHeight = 662;

// TIDEMARK_ASSETS_DIR, when set, wins over the path fixed at build time.
std::string SplashFile() {
    const char* assets = std::getenv("TIDEMARK_ASSETS_DIR");
    return std::string(assets != nullptr ? assets : TIDEMARK_SOURCE_ASSETS) +
           "/splashes/splash_08.png";
}

void BM_Splash160(benchmark::State& state) {
    auto texture = engine::Texture2D::LoadFromFile(SplashFile());
    if (!texture) {
        state.SkipWithError(texture.error().c_str());
        return;
    }
    // Loading and converting the shape stay outside the loop, so only the erasing and Apply are
    // timed.
    const SplashShape shape = SplashShape::FromTexture(*texture.value());
    engine::Texture2D cover(kCoverWidth, kCoverHeight, {255, 255, 255, 255});
    int i = 0;
    for (auto _ : state) {
        // The steps spread the corners over the cover, from -80 up to 943 across and 581 down, so
        // some splashes hang over an edge. At i = 11, 1067 % 1024 - 80 gives x = -37 and 671 % 662
        // - 80 gives y = -71.
        const engine::Vector2 corner{static_cast<float>((i * 97) % kCoverWidth) - 80,
                                     static_cast<float>((i * 61) % kCoverHeight) - 80};
        // The two low bits of i run through all four flag pairs every four splashes; i = 2 gives
        // false, true.
        PaintOnCanvas::EraseSplash(cover, shape, corner, (i & 1) != 0, (i & 2) != 0);
        cover.Apply();
        benchmark::DoNotOptimize(cover.GetPixels32().data());
        ++i;
    }
    state.counters["shape_px"] = shape.width;
}
BENCHMARK(BM_Splash160)->Unit(benchmark::kMicrosecond);

void BM_CoverClear(benchmark::State& state) {
    engine::Engine engine;
    PaintOnCanvas* painter = nullptr;
    engine.Build([&] {
        painter = &engine.CreateGameObject("canvas").AddComponent<PaintOnCanvas>();
        painter->coverTexture = std::make_shared<engine::Texture2D>(kCoverWidth, kCoverHeight);
    });
    for (auto _ : state) {
        // Nothing paints between clears, so each later pass starts from the cover the last one
        // left.
        painter->ClearTheCanvas();
        benchmark::DoNotOptimize(painter->coverTexture->GetPixels32().data());
    }
}
BENCHMARK(BM_CoverClear)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
