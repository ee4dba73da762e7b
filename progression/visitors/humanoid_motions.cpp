/*
 * Assembles the animator controllers for walkers and dancers and tells how fast a walk state
 * travels. State names tie the parts together: the same string names the state in the controller
 * and goes to the function that makes its clip. Controllers and dance names are local statics,
 * built on first use and then shared by later callers, which get them as const.
 */
#include "progression/visitors/humanoid_motions.h"

#include "progression/visitors/motion_clips.h"

namespace humanoid_motions {
namespace {

using engine::anim::AnimatorController;
using engine::anim::AnimatorTransition;
using engine::anim::ConditionMode;
using engine::anim::ParameterType;

std::shared_ptr<AnimatorController> BuildVisitorController() {
    auto controller = std::make_shared<AnimatorController>();
    for (int variant = 1; variant <= kVariants; ++variant) {
        controller->AddState(IdleState(variant),
                             motion_clips::IdleClip(IdleState(variant), variant));
    }
    for (int variant = 1; variant <= kVariants; ++variant) {
        controller->AddState(
            WalkState(variant),
            motion_clips::WalkClip(WalkState(variant), motion_clips::WalkGait(variant)));
    }
    controller->AddParameter("reset", ParameterType::Bool)
        .AddParameter("walk", ParameterType::Int)
        .AddParameter("idle", ParameterType::Int);
    // The empty source name stands for any state. With "reset" on and "walk" at 3, a figure goes
    // to Walk3 wherever it was; a value of 0 matches nothing, since the variants start at 1.
    for (int variant = 1; variant <= kVariants; ++variant) {
        const auto k = static_cast<float>(variant);
        controller->AddTransition(
            AnimatorTransition{"",
                               WalkState(variant),
                               {{"reset", ConditionMode::If}, {"walk", ConditionMode::Equals, k}}});
        controller->AddTransition(
            AnimatorTransition{"",
                               IdleState(variant),
                               {{"reset", ConditionMode::If}, {"idle", ConditionMode::Equals, k}}});
    }
    return controller;
}

}  // namespace

std::string IdleState(int variant) {
    return "Idle" + std::to_string(variant);
}

std::string WalkState(int variant) {
    return "Walk" + std::to_string(variant);
}

// Compares the name with each walk state in turn: "Walk2" gives the pace of gait 2, while "Idle2"
// or a dance falls through to 0.
float WalkPace(std::string_view state) {
    for (int variant = 1; variant <= kVariants; ++variant) {
        if (state == WalkState(variant)) {
            return motion_clips::WalkPace(motion_clips::WalkGait(variant));
        }
    }
    return 0;
}

std::shared_ptr<const AnimatorController> VisitorController() {
    static const std::shared_ptr<const AnimatorController> controller = BuildVisitorController();
    return controller;
}

const std::vector<std::string>& DanceNames() {
    static const std::vector<std::string> names = {"Groove", "Wave", "Twist", "Disco"};
    return names;
}

std::shared_ptr<const AnimatorController> DancerController() {
    // The lambda runs once, on the first call. It adds states only, with no parameters or
    // transitions, so nothing in this controller moves a dancer from one dance to another.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>();
        for (const std::string& dance : DanceNames()) {
            built->AddState(dance, motion_clips::DanceClip(dance));
        }
        return built;
    }();
    return controller;
}

}  // namespace humanoid_motions
