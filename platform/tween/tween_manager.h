#pragma once
// The tweens of one engine: `engine.GetSubsystem<engine::tween::TweenManager>()`. Every frame's
// tween phase advances scaled tweens by the scaled frame time (so time scale 0 freezes them) and
// unscaled ones by the real frame time. Creation returns the new tween for chaining settings:
//
//   tweens.Move(transform(), target, 0.4f).SetEase(Ease::Linear).SetId(tag).OnComplete(...);
//
// Transform shortcuts target the Transform, so Kill(transform) stops them. Value tweens take the
// object that owns the value as target: the tween dies with it and never writes to it afterwards.

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"
#include "platform/tween/path.h"
#include "platform/tween/tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::tween {

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int samplesPerSegment = 10;
    // When set, the transform turns to look at the point this fraction of the path ahead.
    std::optional<float> lookAhead = {};
};

class TweenManager : public Subsystem {
  public:
    explicit TweenManager(Engine& engine);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A value read through `getter` at the start and written through `setter` every step.
    // T is float, int (rounded), Vector2, Vector3 or Color.
    template <class T>
    Tween& To(Object& target, std::type_identity_t<std::function<T()>> getter,
              std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

    // Only the alpha of a colour read and written through getter and setter.
    Tween& Fade(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                float endAlpha, float duration);

    Tween& Move(Transform& transform, Vector3 end, float duration);  // world position
    Tween& MoveX(Transform& transform, float end, float duration);
    Tween& MoveY(Transform& transform, float end, float duration);
    Tween& MoveZ(Transform& transform, float end, float duration);
    Tween& MoveLocal(Transform& transform, Vector3 end, float duration);
    Tween& MoveLocalX(Transform& transform, float end, float duration);
    Tween& MoveLocalY(Transform& transform, float end, float duration);
    Tween& MoveLocalZ(Transform& transform, float end, float duration);
    Tween& Scale(Transform& transform, Vector3 end, float duration);  // local scale
    Tween& Scale(Transform& transform, float end, float duration) {
        return Scale(transform, Vector3{end, end, end}, duration);
    }
    // Swings the local scale by `punch` and back, `vibrato` half swings damped to rest; the
    // swings to the other side are `elasticity` (0..1) as large. Ends on the starting scale.
    Tween& PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
    // Moves the world position from where it is through `waypoints` at constant speed.
    Tween& Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                PathOptions options = {});

    // Calls `call` after `seconds` (scaled unless SetUpdate(true)). It has no target: when `call`
    // reaches into a component, tie it with SetTarget(component) so it dies with it.
    Tween& DelayedCall(float seconds, std::function<void()> call);

    // Each returns how many active tweens it stopped. With `complete` they first jump to their
    // end and call OnComplete.
    int Kill(std::string_view id, bool complete = false);
    int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    int Kill(int id, bool complete = false);
    int Kill(const Object& target, bool complete = false);
    int KillAll(bool complete = false);

    bool IsTweening(const Object& target) const;
    bool IsTweening(std::string_view id) const;
    int ActiveCount() const;

    // The tween phase; registered on FramePhase::Tweens, public for benchmarks.
    void Update();
    // The start of a fixed step (FramePhase::StepStart): tweens placed at steps advance to it.
    void PlaceAtStep();

  private:
    Tween& Add(float duration, Tween::Begin begin, Tween::Apply apply, Object* target);
    template <class Match>
    int KillMatching(Match&& match, bool complete);
    void RemoveEnded();
    // Advances a tween placed at steps to the scaled moment `now`.
    static void PlaceAt(Tween& tween, double now);

    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    int busy_ = 0;  // passes over tweens_ in progress; removal waits for the outermost
};

// Interpolation of the tweenable value types; `t` may leave [0, 1] for overshooting eases.
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
int Interpolate(int a, int b, float t);
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
Color Interpolate(const Color& a, const Color& b, float t);

template <class T>
Tween& TweenManager::To(Object& target, std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T end,
                        float duration) {
    auto start = std::make_shared<T>();
    return Add(
        duration, [start, getter = std::move(getter)] { *start = getter(); },
        [start, setter = std::move(setter), end](float p) { setter(Interpolate(*start, end, p)); },
        &target);
}

}  // namespace engine::tween
