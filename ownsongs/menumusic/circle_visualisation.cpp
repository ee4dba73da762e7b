/*
 * Pulses the object's scale with two chained tweens: AnimateIn grows it and, on completion, calls
 * AnimateOut to shrink it.
 */
#include "ownsongs/menumusic/circle_visualisation.h"

#include "platform/engine/engine.h"
#include "platform/tween/tween_manager.h"

void CircleVisualisation::Update() {
    if (engine().input().GetKeyDown(engine::KeyCode::A)) AnimateIn();
}

void CircleVisualisation::AnimateIn() {
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    // AnimateOut's tween carries the same id, so this also stops a circle that is still shrinking.
    tweens.Kill(kTweenId);
    tweens.Scale(transform(), 1.0f, kInTime).SetId(kTweenId).OnComplete([this] { AnimateOut(); });
}

void CircleVisualisation::AnimateOut() {
    engine()
        .GetSubsystem<engine::tween::TweenManager>()
        .Scale(transform(), kRestScale, kOutTime)
        .SetId(kTweenId);
}
