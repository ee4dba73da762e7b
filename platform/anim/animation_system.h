#pragma once
// The animators of one engine: `engine.GetSubsystem<engine::anim::AnimationSystem>()`. It runs
// the animation phase (FramePhase::Animation): every enabled Animator advances, in the order
// they were enabled, by the scaled frame time (so time scale 0 freezes them) or, in
// AnimatorUpdateMode::UnscaledTime, by the real one. It also holds the setters of named float
// properties that clips animate, so animation needs no UI or graphics library:
//
//   animation.BindFloatProperty("alpha", [](GameObject& o, float a) { ...canvas group... });

#include "platform/anim/animation_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::anim {

class Animator;

class AnimationSystem : public Subsystem {
  public:
    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void BindFloatProperty(std::string property, FloatPropertySetter setter);
    const FloatPropertySetter* FindFloatProperty(std::string_view property) const;

    // Called by Animator::OnEnable / OnDisable.
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    void Update();  // the animation phase
    // Poses `animator` at once as its state and time now stand (Animator::PoseNow): a Play made
    // inside a fixed step shows before that step's trigger pass.
    void SampleNow(Animator& animator);

  private:
    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
    std::vector<std::pair<std::string, FloatPropertySetter>> properties_;
};

}  // namespace engine::anim
