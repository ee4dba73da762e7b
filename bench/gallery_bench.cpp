// The menu scene's gallery in a real window (run under a virtual display with Mesa's software
// OpenGL, as in CI): its first load in a process (the paintings decoded and shrunk), a load
// after that, the resident memory with it loaded, and the time of one frame of the walk with
// every painting on the walls: the step, the draw and the swap, vsync off. Reports the median.
//
//   xvfb-run -s "-screen 0 1280x720x24" build/release/bench/gallery_bench
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/game/assets_directory.h"
#include "core/catalogue/content_library.h"
#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "scenes/menu/menu_scene.h"
#include "tests/common/scoped_test_preferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MegabytesResident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct Gallery {
    engine::LogCapture quiet;
    engine::ScopedTestPreferences preferences;
    std::shared_ptr<ContentLibrary> library;
    std::unique_ptr<engine::render::Window> window;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    engine::Engine engine;
    double firstLoadMs = 0;

    bool Open(benchmark::State& state) {
        auto loaded = LoadContentLibrary(FindAssetsDirectory());
        if (!loaded) return Skip(state, loaded.error());
        library = loaded.value();
        engine::render::WindowOptions options;
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        auto opened = engine::render::Window::Open(options);
        if (!opened) return Skip(state, opened.error());
        window = std::move(opened).value();
        auto created = engine::render::SceneRenderer::Create();
        if (!created) return Skip(state, created.error());
        renderer = std::move(created).value();
        engine.screen().width = window->width();
        engine.screen().height = window->height();
        CustomUserData::AddPlayTimes();
        menu_scene::RegisterMenuScene(engine.scenes(), library);
        firstLoadMs = LoadMs();
        return true;
    }
    static bool Skip(benchmark::State& state, const std::string& why) {
        state.SkipWithError(why.c_str());
        return false;
    }
    // From the request to the frame the scene is loaded in.
    double LoadMs() {
        const Clock::time_point start = Clock::now();
        engine.scenes().LoadSceneAsync("home");
        engine.Step();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    void Frame() {
        engine.Step();
        renderer->Draw(engine, window->width(), window->height());
        window->SwapBuffers();
    }
};

void BM_GalleryLoad(benchmark::State& state) {
    Gallery gallery;
    if (!gallery.Open(state)) return;
    for (auto _ : state) {
        const double ms = gallery.LoadMs();
        state.SetIterationTime(ms / 1000);
    }
    state.counters["first_load_ms"] = gallery.firstLoadMs;
    state.counters["rss_mb"] = MegabytesResident();
}
BENCHMARK(BM_GalleryLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The camera walks the first gallery forward and back, the walls full of paintings.
void BM_GalleryFrame(benchmark::State& state) {
    Gallery gallery;
    if (!gallery.Open(state)) return;
    engine::Transform& camera = engine::Camera::main(gallery.engine)->transform();
    for (int i = 0; i < 120; ++i)
        gallery.Frame();  // the paintings' pictures uploaded, the labels laid out
    int frame = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        const float along = static_cast<float>(frame++ % 240) / 240;
        camera.SetPosition(
            {0, menu_scene::kCameraHeight, -4 + 40 * (along < 0.5f ? 2 * along : 2 - 2 * along)});
        const Clock::time_point start = Clock::now();
        gallery.Frame();
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + static_cast<long>(frameMs.size() / 2),
                     frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["rss_mb"] = MegabytesResident();
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
