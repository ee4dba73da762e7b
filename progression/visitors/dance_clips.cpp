// Dances on a 120 bpm beat (a beat each half second), each clip two bars long. Knee bends keep
// the feet planted: the thigh tips forward, the shin back twice as far, the foot levels out,
// and the hips drop by what the bent leg is shorter.

#include "progression/visitors/humanoid_rig.h"
#include "progression/visitors/motion_clips.h"
#include "progression/visitors/sampled_clip.h"

#include <cassert>
#include <cmath>
#include <functional>

namespace motion_clips {
namespace {

namespace rig = humanoid_rig;
using engine::Vector3;
constexpr float kPi = 3.14159265f;
constexpr float kRadians = kPi / 180;
constexpr float kBeat = 0.5f;
constexpr float kLength = 8 * kBeat;

// 0 on the beat, 1 halfway between beats, smoothly.
float Bounce(float t) {
    return 0.5f - 0.5f * std::cos(2 * kPi * t / kBeat);
}
float Sway(float t, float beatsPerSwing) {
    return std::sin(2 * kPi * t / (kBeat * beatsPerSwing));
}

using Angle = std::function<float(float)>;

float Still(float) {
    return 0;
}

// Both knees bent by `bend` degrees, the hips `side` metres over to one side, the legs turned
// by `legYaw` degrees (against a twist of the hips).
void Crouch(SampledClip& clip, const Angle& bend, const Angle& side, const Angle& legYaw = Still) {
    clip.Move(rig::kHips, [=](float t) {
        const float drop = rig::kLeg * (1 - std::cos(bend(t) * kRadians));
        return Vector3{side(t), rig::kHipsHeight - drop, 0};
    });
    for (std::string_view leg : {rig::kLegL, rig::kLegR}) {
        clip.Rotate(leg, [=](float t) {
            return Vector3{-bend(t), legYaw(t), -std::asin(side(t) / rig::kLeg) / kRadians};
        });
    }
    for (std::string_view shin : {rig::kShinL, rig::kShinR}) {
        clip.Rotate(shin, [=](float t) { return Vector3{2 * bend(t), 0, 0}; });
    }
    for (std::string_view foot : {rig::kFootL, rig::kFootR}) {
        clip.Rotate(foot, [=](float t) { return Vector3{-bend(t), 0, 0}; });
    }
}

// Hands straight on the wrists; every dance poses them, so none keeps another's wave.
void StillHands(SampledClip& clip) {
    for (std::string_view hand : {rig::kHandL, rig::kHandR})
        clip.Rotate(hand, [](float) { return Vector3{}; });
}

// Knees on the beat, fists pumping in turn, head nodding.
void Groove(SampledClip& clip) {
    StillHands(clip);
    Crouch(
        clip, [](float t) { return 4 + 16 * (1 - Bounce(t)); },
        [](float t) { return 0.03f * Sway(t, 2); });
    clip.Rotate(rig::kSpine, [](float t) { return Vector3{8 - 4 * Bounce(t), 6 * Sway(t, 2), 0}; });
    clip.Rotate(rig::kHead, [](float t) { return Vector3{10 * (1 - Bounce(t)), 0, 0}; });
    clip.Rotate(rig::kArmL, [](float t) { return Vector3{-45 - 35 * Sway(t, 2), 0, 10}; });
    clip.Rotate(rig::kArmR, [](float t) { return Vector3{-45 + 35 * Sway(t, 2), 0, -10}; });
    clip.Rotate(rig::kForearmL, [](float) { return Vector3{-85, 0, 0}; });
    clip.Rotate(rig::kForearmR, [](float) { return Vector3{-85, 0, 0}; });
}

// Both arms up, swaying over the head from side to side with the hips.
void Wave(SampledClip& clip) {
    Crouch(
        clip, [](float t) { return 6 + 6 * (1 - Bounce(t)); },
        [](float t) { return 0.06f * Sway(t, 4); });
    clip.Rotate(rig::kSpine, [](float t) { return Vector3{-4, 0, -10 * Sway(t, 4)}; });
    clip.Rotate(rig::kHead, [](float t) { return Vector3{-10, 0, -8 * Sway(t, 4)}; });
    clip.Rotate(rig::kArmL, [](float t) { return Vector3{-165, 0, 12 - 18 * Sway(t, 4)}; });
    clip.Rotate(rig::kArmR, [](float t) { return Vector3{-165, 0, -12 - 18 * Sway(t, 4)}; });
    clip.Rotate(rig::kForearmL, [](float t) { return Vector3{-20 - 10 * Bounce(t), 0, 0}; });
    clip.Rotate(rig::kForearmR, [](float t) { return Vector3{-20 - 10 * Bounce(t), 0, 0}; });
    // The hands wave against the sway, once a beat.
    clip.Rotate(rig::kHandL, [](float t) { return Vector3{0, 0, 25 * Sway(t, 1)}; });
    clip.Rotate(rig::kHandR, [](float t) { return Vector3{0, 0, 25 * Sway(t, 1)}; });
}

// The hips twist against the shoulders on every beat, elbows out, knees soft.
void Twist(SampledClip& clip) {
    StillHands(clip);
    auto twist = [](float t) { return 22 * Sway(t, 2); };
    // Feet stay put: each leg turns back against the hips.
    Crouch(
        clip, [](float t) { return 14 + 6 * Bounce(t); }, Still,
        [=](float t) { return -twist(t); });
    clip.Rotate(rig::kHips, [=](float t) { return Vector3{0, twist(t), 0}; });
    clip.Rotate(rig::kSpine, [=](float t) { return Vector3{6, -1.6f * twist(t), 0}; });
    clip.Rotate(rig::kHead, [=](float t) { return Vector3{0, 0.5f * twist(t), 0}; });
    clip.Rotate(rig::kArmL, [=](float t) { return Vector3{-30 + 0.6f * twist(t), 0, 35}; });
    clip.Rotate(rig::kArmR, [=](float t) { return Vector3{-30 - 0.6f * twist(t), 0, -35}; });
    clip.Rotate(rig::kForearmL, [](float) { return Vector3{-95, -30, 0}; });
    clip.Rotate(rig::kForearmR, [](float) { return Vector3{-95, 30, 0}; });
}

// One hand on the hip, the other pointing up to one side, then down across, beat by beat.
void Disco(SampledClip& clip) {
    StillHands(clip);
    Crouch(
        clip, [](float t) { return 5 + 12 * Bounce(t); },
        [](float t) { return 0.05f * Sway(t, 2); });
    // 1 pointing up, -1 pointing down, with a quick move between.
    auto point = [](float t) { return std::tanh(3 * std::sin(2 * kPi * t / (2 * kBeat))); };
    clip.Rotate(rig::kSpine, [=](float t) { return Vector3{2, -8 * point(t), 6 * point(t)}; });
    clip.Rotate(rig::kHead, [=](float t) { return Vector3{-12 * point(t), -15 * point(t), 0}; });
    clip.Rotate(rig::kArmR, [=](float t) {
        const float up = 0.5f + 0.5f * point(t);
        return Vector3{-40 - 110 * up, 0, -35 + 60 * (1 - up)};
    });
    clip.Rotate(rig::kForearmR, [](float) { return Vector3{-5, 0, 0}; });
    clip.Rotate(rig::kArmL, [](float) { return Vector3{8, 0, 42}; });
    clip.Rotate(rig::kForearmL, [](float) { return Vector3{0, 0, -100}; });
}

}  // namespace

std::shared_ptr<const engine::anim::AnimationClip> DanceClip(const std::string& name) {
    SampledClip clip(name, kLength, 30);
    if (name == "Groove") {
        Groove(clip);
    } else if (name == "Wave") {
        Wave(clip);
    } else if (name == "Twist") {
        Twist(clip);
    } else {
        assert(name == "Disco" && "DanceClip: a dance that was never written");
        Disco(clip);
    }
    return clip.Done();
}

}  // namespace motion_clips
