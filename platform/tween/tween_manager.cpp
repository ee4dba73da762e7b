/*
 * Creates tweens, drives them from the engine's frame and removes them when they end. The creating
 * methods pack reads and writes of an object into functions and hand them to Add or To; Update
 * then advances the tweens once per frame, and PlaceAtStep moves the ones placed at steps at each
 * fixed step as well. Callbacks can call back into the manager during a pass, so passes count
 * themselves in busy_ and RemoveEnded waits until the outermost one is over.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

// The punch offset at `t` (0..1): `vibrato` half swings under a linearly decaying envelope,
// swings back past the rest position scaled by `elasticity`; 0 at both ends.
float PunchShape(float t, int vibrato, float elasticity) {
    // With vibrato 2 and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -0.5 *
    // 0.25 = -0.125. The factor 1 - t brings it to rest at the end.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    return (swing < 0 ? swing * elasticity : swing) * (1 - t);
}

// The heading runs from the point at `at` to the one `lookAhead` further on, both fractions of the
// path's length. Fractions past 1 are clamped, so at the end both points coincide and the heading
// is taken from the stretch behind instead.
Quaternion LookAlong(const WaypointPath& path, float at, float lookAhead, Quaternion current) {
    Vector3 from = path.PointAtFraction(at);
    Vector3 to = path.PointAtFraction(at + lookAhead);
    if (glm::length(to - from) < 1e-6f) {  // at the very end: keep the last heading
        to = from;
        from = path.PointAtFraction(at - lookAhead);
    }
    // A path without length gives no direction either way, and normalizing a zero vector would
    // yield NaNs.
    if (glm::length(to - from) < 1e-6f) return current;
    return LookRotation(glm::normalize(to - from));
}

}  // namespace

int Interpolate(int a, int b, float t) {
    // Rounds to the nearest integer, so 0 to 255 at 0.5 gives 128. `t` is not clamped:
    // overshooting eases give values outside a..b.
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
}

Color Interpolate(const Color& a, const Color& b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    // Both hooks capture this manager, so it must stay in place as long as the engine runs them.
    engine.AddHook(FramePhase::Tweens, [this] { Update(); });
    engine.AddHook(FramePhase::StepStart, [this] { PlaceAtStep(); });
}

Tween& TweenManager::Add(float duration, Tween::Begin begin, Tween::Apply apply, Object* target) {
    // Each tween has its own allocation, so references to it stay valid when a callback adds
    // tweens and the vector grows.
    tweens_.push_back(std::unique_ptr<Tween>(
        new Tween(duration, std::move(begin), std::move(apply), engine_.time())));
    Tween& tween = *tweens_.back();
    if (target != nullptr) tween.SetTarget(*target);
    return tween;
}

Tween& TweenManager::Fade(Object& target, std::function<Color()> getter,
                          std::function<void(Color)> setter, float endAlpha, float duration) {
    // Shared by the two functions: begin writes the start alpha, apply reads it. The colour itself
    // is read again at each step, so red, green and blue changed meanwhile by something else are
    // kept.
    auto startAlpha = std::make_shared<float>();
    return Add(
        duration, [startAlpha, getter] { *startAlpha = getter().a; },
        [startAlpha, getter, setter = std::move(setter), endAlpha](float p) {
            setter(getter().WithAlpha(Interpolate(*startAlpha, endAlpha, p)));
        },
        &target);
}

Tween& TweenManager::Move(Transform& transform, Vector3 end, float duration) {
    return To<Vector3>(
        transform, [&transform] { return transform.position(); },
        [&transform](Vector3 v) { transform.SetPosition(v); }, end, duration);
}

Tween& TweenManager::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return To<Vector3>(
        transform, [&transform] { return transform.localPosition(); },
        [&transform](Vector3 v) { transform.SetLocalPosition(v); }, end, duration);
}

namespace {
// One axis of a position; the other two are read fresh on every step.
template <bool kLocal>
std::function<float()> AxisGetter(Transform& transform, int axis) {
    return [&transform, axis] {
        return (kLocal ? transform.localPosition() : transform.position())[axis];
    };
}
template <bool kLocal>
std::function<void(float)> AxisSetter(Transform& transform, int axis) {
    return [&transform, axis](float value) {
        // Writing back a freshly read position lets MoveX and MoveY run on one transform together
        // without undoing each other's axis.
        Vector3 position = kLocal ? transform.localPosition() : transform.position();
        position[axis] = value;
        if constexpr (kLocal) {
            transform.SetLocalPosition(position);
        } else {
            transform.SetPosition(position);
        }
    };
}
}  // namespace

Tween& TweenManager::MoveX(Transform& transform, float end, float duration) {
    return To<float>(transform, AxisGetter<false>(transform, 0), AxisSetter<false>(transform, 0),
                     end, duration);
}
Tween& TweenManager::MoveY(Transform& transform, float end, float duration) {
    return To<float>(transform, AxisGetter<false>(transform, 1), AxisSetter<false>(transform, 1),
                     end, duration);
}
Tween& TweenManager::MoveZ(Transform& transform, float end, float duration) {
    return To<float>(transform, AxisGetter<false>(transform, 2), AxisSetter<false>(transform, 2),
                     end, duration);
}
Tween& TweenManager::MoveLocalX(Transform& transform, float end, float duration) {
    return To<float>(transform, AxisGetter<true>(transform, 0), AxisSetter<true>(transform, 0), end,
                     duration);
}
Tween& TweenManager::MoveLocalY(Transform& transform, float end, float duration) {
    return To<float>(transform, AxisGetter<true>(transform, 1), AxisSetter<true>(transform, 1), end,
                     duration);
}
Tween& TweenManager::MoveLocalZ(Transform& transform, float end, float duration) {
    return To<float>(transform, AxisGetter<true>(transform, 2), AxisSetter<true>(transform, 2), end,
                     duration);
}

Tween& TweenManager::Scale(Transform& transform, Vector3 end, float duration) {
    return To<Vector3>(
        transform, [&transform] { return transform.localScale(); },
        [&transform](Vector3 v) { transform.SetLocalScale(v); }, end, duration);
}

Tween& TweenManager::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                float elasticity) {
    // The resting scale is read when the tween begins, after its delay. Each step sets the scale
    // from it rather than adding to the current one, so offsets do not pile up and the end lands
    // on it exactly.
    auto start = std::make_shared<Vector3>();
    Tween& tween = Add(
        duration, [start, &transform] { *start = transform.localScale(); },
        [start, &transform, punch, vibrato, elasticity](float t) {
            transform.SetLocalScale(*start + punch * PunchShape(t, vibrato, elasticity));
        },
        &transform);
    return tween.SetEase(Ease::Linear);  // the shape is the motion; easing it would skew it
}

Tween& TweenManager::Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                          PathOptions options) {
    assert(!waypoints.empty() && "a path tween needs at least one waypoint");
    // Empty until begin builds the path, because the first point is where the transform stands at
    // that moment. Apply dereferences it unchecked, relying on Advance and Complete to run begin
    // first.
    auto path = std::make_shared<std::optional<WaypointPath>>();
    auto begin = [path, &transform, waypoints = std::move(waypoints), options] {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        points.push_back(transform.position());
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        path->emplace(std::move(points), options.type, options.samplesPerSegment);
    };
    auto apply = [path, &transform, lookAhead = options.lookAhead](float p) {
        transform.SetPosition((*path)->PointAtFraction(p));
        // Without a look-ahead the rotation is left alone.
        if (lookAhead) {
            transform.SetRotation(LookAlong(**path, p, *lookAhead, transform.rotation()));
        }
    };
    return Add(duration, std::move(begin), std::move(apply), &transform);
}

Tween& TweenManager::DelayedCall(float seconds, std::function<void()> call) {
    // The wait is the tween's duration, not its delay. With nothing to begin or apply, reaching
    // the end just runs the callback.
    return Add(seconds, nullptr, nullptr, nullptr).OnComplete(std::move(call));
}

// Stops each active tween that matches and returns how many. With `complete`, a tween first jumps
// to its end value and runs its callbacks. The size is read again on each round, so matching
// tweens added by those callbacks are stopped too.
template <class Match>
int TweenManager::KillMatching(Match&& match, bool complete) {
    int stopped = 0;
    ++busy_;
    // Indexed: completion callbacks may add tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.active() || !match(tween)) continue;
        if (complete) tween.Complete();
        tween.Kill();
        ++stopped;
    }
    --busy_;
    // Outside a pass this destroys the stopped tweens, so a plain reference to one must not be
    // used after a Kill. Within a pass they stay in the list, inactive, until it ends.
    RemoveEnded();
    return stopped;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return KillMatching([id](const Tween& t) { return t.HasId(id); }, complete);
}

int TweenManager::Kill(int id, bool complete) {
    return KillMatching([id](const Tween& t) { return t.HasId(id); }, complete);
}

int TweenManager::Kill(const Object& target, bool complete) {
    return KillMatching([&target](const Tween& t) { return t.HasTarget(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& target) const {
    // Ended tweens can still be in the list during a pass, hence the check for active ones.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&target](const auto& t) { return t->active() && t->HasTarget(target); });
}

bool TweenManager::IsTweening(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->active() && t->HasId(id); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        // A tween whose target or owner has died still reads as active until it is next advanced
        // or removed, so it is left out here.
        return t->active() && !t->TargetLost();
    }));
}

void TweenManager::Update() {
    const Time& time = engine_.time();
    ++busy_;
    // Tweens added during the pass (by callbacks) start next frame, like any other new tween.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        // Covers just the time since the last fixed step: placed at 1.00 and 1.02 with the frame
        // at 1.03, the tween gets the last 0.01 s here.
        if (tween.placedAtSteps()) {
            PlaceAt(tween, time.time);
            continue;
        }
        if (tween.createdFrame_ == time.frameCount) continue;
        float delta = tween.unscaled() ? time.unscaledDeltaTime : time.deltaTime;
        // The first advance runs from the moment of creation instead of using the frame's delta. A
        // tween made in a fixed step at 4.98 during the frame at 5.00 gets 0.04 s in the frame at
        // 5.02, not 0.02.
        if (!tween.caughtUp_) {
            tween.caughtUp_ = true;
            delta =
                static_cast<float>(tween.unscaled() ? time.unscaledTime - tween.createdUnscaledTime_
                                                    : time.time - tween.createdTime_);
        }
        tween.Advance(delta);
    }
    --busy_;
    RemoveEnded();
}

void TweenManager::PlaceAtStep() {
    const double now = engine_.time().time;
    ++busy_;
    // A tween a callback starts here is made at this moment: it first moves at the next step.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i]->placedAtSteps()) PlaceAt(*tweens_[i], now);
    }
    --busy_;
    RemoveEnded();
}

void TweenManager::PlaceAt(Tween& tween, double now) {
    const double delta = now - tween.placedAt_;
    // A step's clock can lie behind the frame's. A tween already placed at a later moment is not
    // moved back, and one made at this very moment has nothing to play yet.
    if (delta <= 0) return;
    // Moves on even when the tween is paused and Advance does nothing, so the paused time is not
    // made up after Play().
    tween.placedAt_ = now;
    tween.Advance(static_cast<float>(delta));
}

void TweenManager::RemoveEnded() {
    // Erasing now would shift the indices of that pass and could destroy the tween whose callback
    // is running.
    if (busy_ > 0) return;  // a pass over the list is running further up the stack
    // Checking the target here also clears paused tweens, since Advance returns before its own
    // check for those.
    std::erase_if(tweens_, [](const auto& t) { return !t->active() || t->TargetLost(); });
}

}  // namespace engine::tween
