// The tween phase with 200 tweens running, as in a busy run (drops in flight, UI fades, camera).
// Target: at most 0.2 ms per frame in a release build (about 1 % of a 60 fps frame).

#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"

#include <string>
#include <vector>

namespace engine::tween {
namespace {

constexpr int kTweens = 200;

class Gauge : public Component {
  public:
    float value = 0;
};

// Half of them Catmull-Rom path legs (the drops), the rest moves, scales and value tweens;
// endless yoyo loops keep all 200 running for as many frames as the benchmark wants.
void StartTweens(Engine& engine, TweenManager& tweens) {
    for (int i = 0; i < kTweens; ++i) {
        GameObject& object = engine.CreateGameObject("drop" + std::to_string(i));
        Transform& transform = object.transform();
        const float x = static_cast<float>(i % 12) * 0.3f;
        Tween* tween = nullptr;
        switch (i % 4) {
            case 0:
            case 1:
                tween = &tweens.Path(transform, {{x, 3, 10}, {x, -0.8f, 6}, {x, 0.8f, 0}}, 1.5f)
                             .SetEase(Ease::Linear);
                break;
            case 2:
                tween = &tweens.Move(transform, {x, 1, 2}, 0.7f).SetEase(Ease::OutCubic);
                break;
            default: {
                Gauge& gauge = object.AddComponent<Gauge>();
                tween = &tweens.To<float>(
                    gauge, [&gauge] { return gauge.value; }, [&gauge](float v) { gauge.value = v; },
                    1, 4);
                break;
            }
        }
        tween->SetLoops(-1, LoopType::Yoyo).SetId("bench");
    }
}

void TweenPhaseWith200Tweens(benchmark::State& state) {
    Engine engine;
    TweenManager& tweens = engine.GetSubsystem<TweenManager>();
    StartTweens(engine, tweens);
    engine.Step();  // every tween begins; later phases advance by this frame's 1/60 s
    for (auto _ : state)
        tweens.Update();
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(TweenPhaseWith200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::tween

BENCHMARK_MAIN();
