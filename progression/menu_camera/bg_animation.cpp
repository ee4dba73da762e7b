/*
 * Replays the backdrop's fade on each enable: it hides the rest, clears the image, and shows the
 * rest from the fade's completion callback.
 */
#include "progression/menu_camera/bg_animation.h"

#include "platform/tween/shortcuts.h"

void BGAnimation::OnEnable() {
    if (rest) rest->SetActive(false);
    if (!image) return;
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    tweens.Kill(*image);
    engine::tween::Fade(tweens, *image, 0, 0).SetUpdate(true);
    engine::tween::Fade(tweens, *image, kAlpha, kSeconds)
        .SetUpdate(true)
        .SetTarget(*this)
        .OnComplete([this] { Next(); });
}

void BGAnimation::Next() {
    if (rest) rest->SetActive(true);
}
