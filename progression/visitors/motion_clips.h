#pragma once
// The visitors' clips, written as joint maths over the rig of humanoid_rig.h: four walks, four
// idles and the dances. Each clip loops.

#include "platform/anim/animation_clip.h"

#include <memory>
#include <string>

namespace motion_clips {

// One walk's gait: half a stride is a step of 2 × reach, taken in half a cycle.
struct Gait {
    float reach;       // metres the foot lands ahead of (and leaves behind) the hip
    float cycle;       // seconds of one stride (two steps)
    float armSwing;    // degrees each way
    float lean;        // degrees the upper body leans forward
    float headYaw;     // degrees the head is turned aside (looking at the walls)
    float lookAround;  // degrees the head sweeps across that, once per four strides
};
Gait WalkGait(int variant);  // variants 1-4
// Metres per second the root must move for the planted foot to stay put, at rig height.
float WalkPace(const Gait& gait);

std::shared_ptr<const engine::anim::AnimationClip> WalkClip(std::string name, const Gait& gait);
std::shared_ptr<const engine::anim::AnimationClip> IdleClip(std::string name, int variant);
std::shared_ptr<const engine::anim::AnimationClip> DanceClip(const std::string& name);

}  // namespace motion_clips
