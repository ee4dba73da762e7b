#pragma once
// Clips written as functions of time: each joint channel is sampled at even steps over the
// clip and stored as smooth keys, so a motion can be written as the maths of a gait or a dance.

#include "platform/anim/animation_clip.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class SampledClip {
  public:
    // `keysPerSecond` keys (at least one step) over `length` seconds.
    SampledClip(std::string name, float length, float keysPerSecond);

    // `pose(t)` gives the channel's value at t seconds, for t in [0, length].
    SampledClip& Rotate(std::string_view joint, const std::function<engine::Vector3(float)>& pose);
    SampledClip& Move(std::string_view joint, const std::function<engine::Vector3(float)>& pose);

    std::shared_ptr<const engine::anim::AnimationClip> Done() { return clip_; }

  private:
    void Add(std::string_view joint, engine::anim::TransformChannel channel,
             const std::function<engine::Vector3(float)>& pose);

    std::shared_ptr<engine::anim::AnimationClip> clip_;
    float length_;
    int steps_;
};
