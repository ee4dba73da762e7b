#pragma once
// The animator controllers of the visitors. A walker's has four idle and four walk states,
// entered from any state while "reset" is set, by "idle" or "walk" (1-4); a dancer's has one
// state per dance. Controllers are built once and shared by every figure.

#include "platform/anim/animator_controller.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace humanoid_motions {

inline constexpr int kVariants = 4;

std::string IdleState(int variant);  // "Idle1".."Idle4"
std::string WalkState(int variant);  // "Walk1".."Walk4"

// Metres a figure of rig height covers per second of `state` at animator speed 1 with its
// planted foot kept still; 0 for a state that does not walk.
float WalkPace(std::string_view state);

std::shared_ptr<const engine::anim::AnimatorController> VisitorController();

const std::vector<std::string>& DanceNames();
std::shared_ptr<const engine::anim::AnimatorController> DancerController();

}  // namespace humanoid_motions
