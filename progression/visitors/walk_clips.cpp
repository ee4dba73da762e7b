// Walking: while a foot is planted it moves back under the hip at constant speed (the body's
// speed), and the hips ride on that straight leg, so the sole stays on the floor; the other leg
// swings forward with a bent knee. The arms swing against the legs.

#include "progression/visitors/humanoid_rig.h"
#include "progression/visitors/motion_clips.h"
#include "progression/visitors/sampled_clip.h"

#include <algorithm>
#include <cmath>

namespace motion_clips {
namespace {

namespace rig = humanoid_rig;
using engine::Vector3;
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = 180 / kPi;
constexpr float kSwingKnee = 55;  // degrees of knee bend halfway through the swing

// How far ahead of its hip a foot is at `phase` (0..1) of the stride; the left foot lands at 0.
float FootAhead(float phase, float reach) {
    phase -= std::floor(phase);
    if (phase < 0.5f) return reach * (1 - 4 * phase);    // planted: back at even speed
    return -reach * std::cos(2 * kPi * (phase - 0.5f));  // swinging forward
}

bool Planted(float phase) {
    return phase - std::floor(phase) < 0.5f;
}

// Thigh, knee and foot angles (degrees about x) of one leg; the planted leg is straight.
Vector3 LegAngles(float phase, float reach) {
    const float ahead = FootAhead(phase, reach);
    const float thigh = -std::asin(ahead / rig::kLeg) * kDegrees;
    const float p = phase - std::floor(phase);
    const float knee = Planted(p) ? 0.0f : kSwingKnee * std::sin(2 * kPi * (p - 0.5f));
    // Level, but for the push off the toes as the foot leaves the floor and the heel first as
    // it lands.
    auto bump = [p](float at, float width) { return std::exp(-std::pow((p - at) / width, 2.0f)); };
    const float roll = 22 * bump(0.58f, 0.09f) - 8 * bump(0.96f, 0.05f);
    return {thigh, knee, roll - (thigh + knee)};
}

// The hips turn a little with the leg that swings forward, and sway over the planted foot.
float HipsYaw(float phase) {
    return -3 * std::cos(2 * kPi * phase);
}
float HipsSway(float phase) {
    return 0.018f * std::sin(2 * kPi * phase);
}

}  // namespace

Gait WalkGait(int variant) {
    switch (variant) {
        case 1:  // brisk, leaning in
            return {0.31f, 0.92f, 24, 5, 0, 8};
        case 3:  // easy, looking around
            return {0.27f, 1.02f, 14, 2, 0, 35};
        case 4:  // strolling, eyes on the wall
            return {0.24f, 1.12f, 11, 1, 28, 12};
        default:  // plain
            return {0.29f, 1.0f, 19, 3, 0, 10};
    }
}

float WalkPace(const Gait& gait) {
    return 4 * gait.reach / gait.cycle;
}

std::shared_ptr<const engine::anim::AnimationClip> WalkClip(std::string name, const Gait& gait) {
    // Four strides long, so the slow look around loops with it.
    const float length = 4 * gait.cycle;
    auto phase = [&gait](float t) { return t / gait.cycle; };
    SampledClip clip(std::move(name), length, 40);
    clip.Move(rig::kHips, [&](float t) {
        const float p = phase(t);
        // The planted foot's straight leg carries the hips.
        const float ahead = FootAhead(Planted(p) ? p : p - 0.5f, gait.reach);
        const float sway = HipsSway(p);
        const float reach = std::sqrt(rig::kLeg * rig::kLeg - ahead * ahead - sway * sway);
        return Vector3{sway, rig::kAnkle + reach + rig::kHipJointBelowHips, 0};
    });
    clip.Rotate(rig::kHips, [&](float t) { return Vector3{0, HipsYaw(phase(t)), 0}; });
    clip.Rotate(rig::kSpine, [&](float t) {
        const float p = phase(t);
        return Vector3{gait.lean + 1.5f * std::cos(4 * kPi * p), 8 * std::cos(2 * kPi * p),
                       -3 * std::sin(2 * kPi * p)};
    });
    clip.Rotate(rig::kHead, [&](float t) {
        const float look = gait.headYaw + gait.lookAround * std::sin(2 * kPi * t / length);
        return Vector3{-gait.lean * 0.6f, look - 3 * std::cos(2 * kPi * phase(t)), 0};
    });
    // Each leg swings in the line of the walk whatever the hips do: turned back against their
    // yaw, leaning against their sway.
    auto leg = [&](float t, float shift) {
        const float p = phase(t);
        const float lean = -std::asin(HipsSway(p) / rig::kLeg) * kDegrees;
        return Vector3{LegAngles(p + shift, gait.reach).x, -HipsYaw(p), lean};
    };
    auto knee = [&](float t, float shift) {
        return Vector3{LegAngles(phase(t) + shift, gait.reach).y, 0, 0};
    };
    auto foot = [&](float t, float shift) {
        return Vector3{LegAngles(phase(t) + shift, gait.reach).z, 0, 0};
    };
    clip.Rotate(rig::kLegL, [&](float t) { return leg(t, 0); });
    clip.Rotate(rig::kShinL, [&](float t) { return knee(t, 0); });
    clip.Rotate(rig::kFootL, [&](float t) { return foot(t, 0); });
    clip.Rotate(rig::kLegR, [&](float t) { return leg(t, 0.5f); });
    clip.Rotate(rig::kShinR, [&](float t) { return knee(t, 0.5f); });
    clip.Rotate(rig::kFootR, [&](float t) { return foot(t, 0.5f); });
    // An arm is back while its side's foot is ahead.
    auto arm = [&](float t, float side) {
        return Vector3{side * gait.armSwing * std::cos(2 * kPi * phase(t)), 0, side * 6.0f};
    };
    auto forearm = [&](float t, float side) {
        const float forward = std::max(0.0f, -side * std::cos(2 * kPi * phase(t)));
        return Vector3{-12 - gait.armSwing * 0.8f * forward, 0, 0};
    };
    clip.Rotate(rig::kArmL, [&](float t) { return arm(t, 1); });
    clip.Rotate(rig::kArmR, [&](float t) { return arm(t, -1); });
    clip.Rotate(rig::kForearmL, [&](float t) { return forearm(t, 1); });
    clip.Rotate(rig::kForearmR, [&](float t) { return forearm(t, -1); });
    // Relaxed hands trail the arms' swing a little.
    auto hand = [&](float t, float side) {
        return Vector3{-6 - 0.3f * side * gait.armSwing * std::sin(2 * kPi * phase(t)), 0, 0};
    };
    clip.Rotate(rig::kHandL, [&](float t) { return hand(t, 1); });
    clip.Rotate(rig::kHandR, [&](float t) { return hand(t, -1); });
    return clip.Done();
}

}  // namespace motion_clips
