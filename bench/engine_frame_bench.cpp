// Cost of one frame of a busy scene: 1,000 active components with Update and FixedUpdate, and
// 200 running tweens. Run: build/release/bench/engine_frame_bench
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
  public:
    float angle = 0;
    int steps = 0;
    void Update() override { angle += 90.0f * time().deltaTime; }
    void FixedUpdate() override { ++steps; }
};

void BusyFrame(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine.GetSubsystem<engine::tween::TweenManager>();
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = engine.CreateGameObject("spinner");
        object.AddComponent<Spinner>();
        // The first 200 objects get a tween. It loops because a single 2-second move would end
        // during a long measurement and make the later frames cheaper.
        if (i < 200) {
            tweens.Move(object.transform(), {float(i), 1, 0}, 2.0f)
                .SetLoops(-1, engine::tween::LoopType::Yoyo);
        }
    }
    // One untimed step takes the first frame's start-up work out of the measurement.
    engine.Step();
    for (auto _ : state)
        engine.Step();
    // Read after the loop, so the report shows how many tweens were still running at the end.
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
