// The simulation side of a frame of the visitors' hall (twelve people idling, walking, dancing):
// their routines, path tweens, stride sync and animators, without drawing. The drawing side is
// the window's frame time of `tidemark --demo visitors --verbose`.

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "scenes/demo/visitors_demo_scene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VisitorsHallFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    visitors_demo::BuildVisitorsDemoScene(engine);
    engine.RunFor(5);  // everyone placed, some walking
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(BM_VisitorsHallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
