/*
 * Turns pose functions into keyframe curves: every channel of a clip is sampled at the same evenly
 * spaced times, fixed by the constructor.
 */
#include "progression/visitors/sampled_clip.h"

#include <algorithm>
#include <cmath>
#include <vector>

SampledClip::SampledClip(std::string name, float length, float keysPerSecond)
    : clip_(std::make_shared<engine::anim::AnimationClip>(std::move(name), length, true)),
      length_(length),
      steps_(std::max(1, static_cast<int>(std::lround(length * keysPerSecond)))) {}

SampledClip& SampledClip::Rotate(std::string_view joint,
                                 const std::function<engine::Vector3(float)>& pose) {
    Add(joint, engine::anim::TransformChannel::LocalEulerAngles, pose);
    return *this;
}

SampledClip& SampledClip::Move(std::string_view joint,
                               const std::function<engine::Vector3(float)>& pose) {
    Add(joint, engine::anim::TransformChannel::LocalPosition, pose);
    return *this;
}

// Calls `pose` only during this call and keeps no copy, so a caller's lambda may capture its
// locals by reference, as WalkClip's do.
void SampledClip::Add(std::string_view joint, engine::anim::TransformChannel channel,
                      const std::function<engine::Vector3(float)>& pose) {
    std::vector<engine::anim::VectorKeyframe> keys;
    keys.reserve(static_cast<size_t>(steps_) + 1);
    // Both ends get a key: 8 seconds at 15 keys a second is 120 steps and 121 keys. A pose should
    // agree at 0 and at `length_`, or the loop jumps.
    for (int i = 0; i <= steps_; ++i) {
        const float t = length_ * static_cast<float>(i) / static_cast<float>(steps_);
        keys.push_back({t, pose(t)});
    }
    clip_->AddTransformCurve(std::string(joint), channel, keys, engine::anim::Tangents::Smooth);
}
