// Standing still as people do in a gallery: breathing, weight moving from foot to foot (the
// legs lean so the feet stay where they are), and each variant its own arms and gaze.

#include "progression/visitors/humanoid_rig.h"
#include "progression/visitors/motion_clips.h"
#include "progression/visitors/sampled_clip.h"

#include <cmath>

namespace motion_clips {
namespace {

namespace rig = humanoid_rig;
using engine::Vector3;
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = 180 / kPi;
constexpr float kLength = 8;  // seconds; every motion below repeats a whole number of times

float Wave(float t, float cycles, float offset = 0) {
    return std::sin(2 * kPi * (cycles * t / kLength + offset));
}

struct IdleStyle {
    float shift;      // metres the hips sway over each foot
    float gazeYaw;    // degrees the head is turned, to a painting on one side
    float gazeSweep;  // degrees it wanders around that
    float gazeUp;     // degrees the head tilts up
    Vector3 upperArmL, upperArmR, forearmL, forearmR;  // the arms' hold
};

IdleStyle Style(int variant) {
    switch (variant) {
        case 2:  // hands clasped in front, looking up at a painting
            return {0.02f, 32, 8, -8, {-12, 0, -16}, {-12, 0, 16}, {-62, -18, 0}, {-62, 18, 0}};
        case 3:  // hand at the chin, the other across the waist
            return {0.015f, -26, 6, -4, {-14, 0, -22}, {-30, 0, 16}, {-88, -30, 0}, {-128, 35, 0}};
        case 4:  // hands on the hips, looking from one wall to the other
            return {0.03f, 0, 40, -2, {8, 0, 32}, {8, 0, -32}, {0, 0, -88}, {0, 0, 88}};
        default:  // arms loose, looking ahead
            return {0.035f, 8, 14, 0, {2, 0, 5}, {2, 0, -5}, {-10, 0, 0}, {-10, 0, 0}};
    }
}

}  // namespace

std::shared_ptr<const engine::anim::AnimationClip> IdleClip(std::string name, int variant) {
    const IdleStyle style = Style(variant);
    auto sway = [style](float t) { return style.shift * Wave(t, 1); };
    auto legRoll = [sway](float t) { return -std::asin(sway(t) / rig::kLeg) * kDegrees; };
    SampledClip clip(std::move(name), kLength, 15);
    clip.Move(rig::kHips, [sway](float t) {
        const float s = sway(t);
        return Vector3{s, rig::kHipsHeight - (rig::kLeg - std::sqrt(rig::kLeg * rig::kLeg - s * s)),
                       0};
    });
    // Breathing: four breaths in the loop, the chest rising a little.
    clip.Rotate(rig::kSpine, [sway](float t) {
        return Vector3{1.2f + 1.2f * Wave(t, 4), 3 * Wave(t, 1, 0.25f), -sway(t) * 60};
    });
    clip.Rotate(rig::kHead, [style](float t) {
        return Vector3{style.gazeUp + 2 * Wave(t, 2, 0.1f),
                       style.gazeYaw + style.gazeSweep * Wave(t, 1, 0.6f), 1.5f * Wave(t, 1)};
    });
    for (std::string_view leg : {rig::kLegL, rig::kLegR}) {
        clip.Rotate(leg, [legRoll](float t) { return Vector3{0, 0, legRoll(t)}; });
    }
    auto breathe = [](float t) { return 1.5f * Wave(t, 4); };
    clip.Rotate(rig::kArmL, [style, breathe](float t) {
        return style.upperArmL + Vector3{breathe(t), 0, 0};
    });
    clip.Rotate(rig::kArmR, [style, breathe](float t) {
        return style.upperArmR + Vector3{breathe(t), 0, 0};
    });
    clip.Rotate(rig::kForearmL, [style](float) { return style.forearmL; });
    clip.Rotate(rig::kForearmR, [style](float) { return style.forearmR; });
    // Bound although still, so a pose the walk left on the knees, feet and hands is put
    // straight.
    for (std::string_view joint :
         {rig::kShinL, rig::kShinR, rig::kFootL, rig::kFootR, rig::kHandL, rig::kHandR}) {
        clip.Rotate(joint, [](float) { return Vector3{}; });
    }
    return clip.Done();
}

}  // namespace motion_clips
