#pragma once
// Tweens of UI elements: colour and alpha of graphics (images, texts), alpha of canvas groups,
// fill amount of images. Header only, so the tween library itself does not depend on the UI;
// code that includes this links tidemark_ui. Each tween targets the element it changes.

#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace engine::tween {

inline Tween& ColorTo(TweenManager& tweens, ui::Graphic& graphic, Color end, float duration) {
    return tweens.To<Color>(
        graphic, [&graphic] { return graphic.color; },
        [&graphic](Color value) { graphic.color = value; }, end, duration);
}

// Only the alpha of the graphic's colour.
inline Tween& Fade(TweenManager& tweens, ui::Graphic& graphic, float endAlpha, float duration) {
    return tweens.Fade(
        graphic, [&graphic] { return graphic.color; },
        [&graphic](Color value) { graphic.color = value; }, endAlpha, duration);
}

inline Tween& Fade(TweenManager& tweens, ui::CanvasGroup& group, float endAlpha, float duration) {
    return tweens.To<float>(
        group, [&group] { return group.alpha(); }, [&group](float value) { group.SetAlpha(value); },
        endAlpha, duration);
}

inline Tween& FillAmount(TweenManager& tweens, ui::Image& image, float end, float duration) {
    return tweens.To<float>(
        image, [&image] { return image.fillAmount(); },
        [&image](float value) { image.SetFillAmount(value); }, end, duration);
}

}  // namespace engine::tween
