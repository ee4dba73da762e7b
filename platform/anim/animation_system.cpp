/*
 * Drives the registered animators once per frame from a hook on the animation phase, and hands
 * each a lookup into the table of float property setters. Animators enter and leave the list as
 * they are enabled and disabled, which can happen while Update is walking it. So removal only
 * empties a slot, and the slots are compacted after the loop.
 */
#include "platform/anim/animation_system.h"

#include "platform/anim/animator.h"

#include <algorithm>

namespace engine::anim {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine.AddHook(FramePhase::Animation, [this] { Update(); });
}

void AnimationSystem::BindFloatProperty(std::string property, FloatPropertySetter setter) {
    for (auto& [name, bound] : properties_) {
        if (name == property) {
            bound = std::move(setter);
            return;
        }
    }
    properties_.emplace_back(std::move(property), std::move(setter));
}

// The result points into properties_, so use it at once: a later BindFloatProperty may move the
// entries.
const FloatPropertySetter* AnimationSystem::FindFloatProperty(std::string_view property) const {
    for (const auto& [name, setter] : properties_) {
        if (name == property) return &setter;
    }
    return nullptr;
}

void AnimationSystem::Register(Animator& animator) {
    const Ref<Animator> ref(animator);
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) {
        animators_.push_back(ref);
    }
}

void AnimationSystem::Unregister(Animator& animator) {
    // Left as an empty slot until the pass ends: this may run from inside Update.
    for (Ref<Animator>& ref : animators_) {
        if (ref.get() == &animator) ref = nullptr;
    }
}

void AnimationSystem::SampleNow(Animator& animator) {
    animator.PoseNow([this](std::string_view property) { return FindFloatProperty(property); });
}

void AnimationSystem::Update() {
    const Time& time = engine_.time();
    const FloatPropertyLookup properties = [this](std::string_view property) {
        return FindFloatProperty(property);
    };
    // The count is taken first, so animators registered during the pass wait for the next frame.
    // Indexing, unlike iterators, survives the reallocation their push_back may cause.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (animator == nullptr) continue;
        const bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? time.unscaledDeltaTime : time.deltaTime, properties);
    }
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref; });
}

}  // namespace engine::anim
