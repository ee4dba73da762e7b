// The input-to-paddle latency the frame loop adds: from the moment a pointer move happened (its
// event's stamp) to the physics step that first tests the paddle where that move put it. A
// finger drags the game's paddle with a move every 30-80 ms at random moments, on steady frame
// rates and on a loaded machine (frames of 4-333 ms), and every fixed step looks where the
// paddle stands. Beside it, what reading the pointer once a frame gave: the first step of the
// frame after the one that applied the move.
// Run: build/release/bench/input_latency_bench

#include "app/run/frame_lengths.h"
#include "gameplay/paddle/paddle_controller.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kScreenWidth = 1280;
constexpr double kRunSeconds = 120;

// One pointer move: when it happened and where it leaves the paddle's pose.
struct Move {
    double at;
    float poseTime;
};

// Watches the paddle at every step: the first step that shows a move's pose gives its latency.
class StepProbe : public engine::Component {
  public:
    engine::Ref<PaddleController> paddle;
    const std::vector<Move>* moves = nullptr;
    std::vector<double> latencies;
    std::vector<double> stepMoments;  // every step's moment, for the once-a-frame figure
    size_t next = 0;

    void FixedUpdate() override {
        const double moment = time().inputTime;
        stepMoments.push_back(moment);
        // Moves whose pose this step shows (a later move of the same step supersedes them).
        while (next < moves->size() && (*moves)[next].at <= moment + 1e-9) {
            if (std::abs(paddle->time - (*moves)[next].poseTime) < 1e-4f)
                latencies.push_back(moment - (*moves)[next].at);
            ++next;
        }
    }
};

std::shared_ptr<engine::anim::AnimatorController> Pose() {
    auto clip = std::make_shared<engine::anim::AnimationClip>(PaddleController::kPoseState, 1.0f);
    clip->AddTransformCurve("Paddle", engine::anim::TransformChannel::LocalPosition,
                            {{0, {-2.4f, 0, 0}}, {1, {2.0f, 0, 0}}},
                            engine::anim::Tangents::Linear);
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    controller->AddState(PaddleController::kPoseState, clip);
    return controller;
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t index = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, index == 0 ? 0 : index - 1)];
}

void Measure(const char* name, FrameLengths frames) {
    engine::Engine engine;
    engine.screen().width = static_cast<int>(kScreenWidth);
    engine::GameObject& rig = engine.CreateGameObject("PaddleRig");
    auto& animator = rig.AddComponent<engine::anim::Animator>();
    animator.SetController(Pose());
    engine::GameObject& body = rig.CreateChild("Paddle");
    auto& paddle = body.AddComponent<PaddleController>();
    paddle.animator = animator;
    paddle.paddleSpeed = 1;
    auto& probe = engine.CreateGameObject("Probe").AddComponent<StepProbe>();
    probe.paddle = paddle;

    engine::InputEvent press{engine::InputEvent::Type::PointerDown};
    press.position = {kScreenWidth / 2, 100};
    engine.input().Push(press);
    engine.Step(1.0 / 60);
    paddle.PlayerOnPointDown();

    // The finger's moves, each to a new pose (within the clip's range), queued with their stamps.
    std::vector<Move> moves;
    engine::Random random(7);
    const double start = engine.time().unscaledTime;
    for (double at = start + 0.05; at < start + kRunSeconds; at += random.NextRange(0.03f, 0.08f)) {
        const float poseTime = random.NextRange(0.05f, 0.95f);
        engine::InputEvent move{engine::InputEvent::Type::PointerMove};
        move.position = {kScreenWidth / 2 + (poseTime - 0.5f) * kScreenWidth, 100};
        move.time = at;
        engine.input().Push(move);
        moves.push_back({at, poseTime});
    }
    probe.moves = &moves;

    // Frame ends, for the once-a-frame figure.
    std::vector<double> frameEnds;
    while (engine.time().unscaledTime < start + kRunSeconds) {
        engine.Step(frames.Next());
        frameEnds.push_back(engine.time().unscaledTime);
    }

    // Read once a frame, a move shows in the frame whose end reaches it and the physics sees it
    // at the first step after that frame.
    std::vector<double> onceAFrame;
    for (const Move& move : moves) {
        const auto frameEnd = std::lower_bound(frameEnds.begin(), frameEnds.end(), move.at);
        if (frameEnd == frameEnds.end()) break;
        const auto step =
            std::upper_bound(probe.stepMoments.begin(), probe.stepMoments.end(), *frameEnd + 1e-9);
        if (step == probe.stepMoments.end()) break;
        onceAFrame.push_back(*step - move.at);
    }

    std::printf(
        "%-22s moves %5zu seen %5zu  at the step's moment: median %5.1f ms, p99 %5.1f ms"
        "   once a frame: median %5.1f ms, p99 %5.1f ms\n",
        name, moves.size(), probe.latencies.size(), Quantile(probe.latencies, 0.5) * 1000,
        Quantile(probe.latencies, 0.99) * 1000, Quantile(onceAFrame, 0.5) * 1000,
        Quantile(onceAFrame, 0.99) * 1000);
}

}  // namespace

int main() {
    Measure("60 fps", FrameLengths(1.0 / 60));
    Measure("144 fps", FrameLengths(1.0 / 144));
    Measure("30 fps", FrameLengths(1.0 / 30));
    Measure("10 fps", FrameLengths(1.0 / 10));
    Measure("loaded (4-333 ms)", FrameLengths(FrameRange{4, 333}, 1));
    return 0;
}
