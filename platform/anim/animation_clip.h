#pragma once
// A named animation authored in code by the scene builders: keyframed curves on the local
// position, rotation (Euler degrees) and scale of transforms, and on named float properties
// ("alpha"), each bound to a path relative to the animated object ("" is the object itself,
// "Body/Blade" a descendant). Sampling writes every bound value; bindings whose path does not
// resolve are skipped, as a half-built hierarchy must not stop the rest of the pose. Events
// name a handler the animator playing the clip calls when its time passes theirs.

#include "platform/anim/curve.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::anim {

enum class TransformChannel { LocalPosition, LocalEulerAngles, LocalScale };

struct VectorKeyframe {
    float time;
    Vector3 value;
};

struct AnimationEvent {
    float time;            // seconds into the clip
    std::string function;  // the handler's name (Animator::BindEvent)
};

// Writes a named float property of an object (see AnimationSystem::BindFloatProperty).
using FloatPropertySetter = std::function<void(GameObject& target, float value)>;
using FloatPropertyLookup = std::function<const FloatPropertySetter*(std::string_view property)>;

class AnimationClip {
  public:
    // A length of 0 means "up to the last key".
    explicit AnimationClip(std::string name, float length = 0, bool loop = false);

    AnimationClip& AddTransformCurve(std::string path, TransformChannel channel,
                                     const std::vector<VectorKeyframe>& keys,
                                     Tangents tangents = Tangents::Smooth);
    AnimationClip& AddFloatCurve(std::string path, std::string property, std::vector<Keyframe> keys,
                                 Tangents tangents = Tangents::Smooth);
    // An event at `time` seconds, within [0, length].
    AnimationClip& AddEvent(float time, std::string function);

    const std::string& name() const { return name_; }
    float length() const;
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Writes the pose at `time` seconds (already wrapped or clamped by the caller) under `root`.
    void Sample(GameObject& root, float time, const FloatPropertyLookup& properties) const;
    // The transforms under `root` that this clip's transform curves write, each once.
    std::vector<Transform*> BoundTransforms(GameObject& root) const;

  private:
    struct TransformBinding {
        std::string path;
        TransformChannel channel;
        Curve x, y, z;
    };
    struct FloatBinding {
        std::string path;
        std::string property;
        Curve curve;
    };

    std::string name_;
    float length_;
    bool loop_;
    std::vector<TransformBinding> transformCurves_;
    std::vector<FloatBinding> floatCurves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine::anim
