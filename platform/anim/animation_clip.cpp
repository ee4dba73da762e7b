/*
 * Stores keyframed curves with the path of the object each one drives, and writes their values at
 * a given time into a live hierarchy. The Add methods return the clip, so calls can be chained. No
 * target is cached: Sample and BoundTransforms look the paths up from the given root on every
 * call, so one clip can serve many objects and follows changes in their hierarchy.
 */
#include "platform/anim/animation_clip.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

#include <algorithm>
#include <cassert>

namespace engine::anim {
namespace {

// Takes one axis out of the vector keys, so x, y and z become separate scalar curves with the same
// key times.
Curve Component(const std::vector<VectorKeyframe>& keys, int axis, Tangents tangents) {
    std::vector<Keyframe> component;
    component.reserve(keys.size());
    for (const VectorKeyframe& key : keys)
        component.push_back({key.time, key.value[axis]});
    return Curve(std::move(component), tangents);
}

Transform* Resolve(GameObject& root, const std::string& path) {
    return path.empty() ? &root.transform() : root.transform().Find(path);
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    assert(length >= 0 && "a clip cannot have a negative length");
}

AnimationClip& AnimationClip::AddTransformCurve(std::string path, TransformChannel channel,
                                                const std::vector<VectorKeyframe>& keys,
                                                Tangents tangents) {
    transformCurves_.push_back({std::move(path), channel, Component(keys, 0, tangents),
                                Component(keys, 1, tangents), Component(keys, 2, tangents)});
    return *this;
}

// Events stay in the order they were added, not in time order. Animator::FireEvents walks them in
// that order, so it also decides which of two events in one frame runs first.
AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
    assert(time >= 0 && "an animation event cannot come before its clip starts");
    events_.push_back({time, std::move(function)});
    return *this;
}

AnimationClip& AnimationClip::AddFloatCurve(std::string path, std::string property,
                                            std::vector<Keyframe> keys, Tangents tangents) {
    floatCurves_.push_back(
        {std::move(path), std::move(property), Curve(std::move(keys), tangents)});
    return *this;
}

// A positive length from the constructor wins even if keys lie beyond it. Otherwise the latest
// curve end counts: curves ending at 1.5 and 2 seconds give 2. Events do not extend the clip, and
// without curves the result is 0.
float AnimationClip::length() const {
    if (length_ > 0) return length_;
    float end = 0;
    // x answers for y and z too, since AddTransformCurve builds all three from the same keys.
    for (const auto& binding : transformCurves_)
        end = std::max(end, binding.x.endTime());
    for (const auto& binding : floatCurves_)
        end = std::max(end, binding.curve.endTime());
    return end;
}

std::vector<Transform*> AnimationClip::BoundTransforms(GameObject& root) const {
    std::vector<Transform*> bound;
    for (const TransformBinding& binding : transformCurves_) {
        Transform* target = Resolve(root, binding.path);
        // An object with both a position and a rotation curve has two bindings; the search lists
        // it once, at its first.
        if (target != nullptr && std::find(bound.begin(), bound.end(), target) == bound.end())
            bound.push_back(target);
    }
    return bound;
}

void AnimationClip::Sample(GameObject& root, float time,
                           const FloatPropertyLookup& properties) const {
    // Bindings are written in the order they were added, so of two on the same channel of one
    // object the later wins.
    for (const TransformBinding& binding : transformCurves_) {
        Transform* target = Resolve(root, binding.path);
        if (target == nullptr) continue;
        const Vector3 value{binding.x.Evaluate(time), binding.y.Evaluate(time),
                            binding.z.Evaluate(time)};
        switch (binding.channel) {
            case TransformChannel::LocalPosition:
                target->SetLocalPosition(value);
                break;
            case TransformChannel::LocalEulerAngles:
                target->SetLocalEulerAngles(value);
                break;
            case TransformChannel::LocalScale:
                target->SetLocalScale(value);
                break;
        }
    }
    for (const FloatBinding& binding : floatCurves_) {
        Transform* target = Resolve(root, binding.path);
        if (target == nullptr) continue;
        // An empty lookup counts as finding no setter. Where assertions are compiled out, the test
        // below skips such a curve and the others still play.
        const FloatPropertySetter* setter = properties ? properties(binding.property) : nullptr;
        assert(setter != nullptr &&
               "clip animates a float property nobody bound: call "
               "AnimationSystem::BindFloatProperty for it when building the scene");
        if (setter != nullptr) (*setter)(target->gameObject(), binding.curve.Evaluate(time));
    }
}

}  // namespace engine::anim
