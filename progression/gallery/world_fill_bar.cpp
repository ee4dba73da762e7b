/*
 * Stretches the fill child to the amount while holding its left end still.
 */
#include "progression/gallery/world_fill_bar.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

#include <algorithm>

void WorldFillBar::SetFillAmount(float value) {
    fillAmount_ = value;
    if (gameObject().childCount() == 0) return;
    const float shown = std::clamp(value, 0.0f, 1.0f);
    engine::Transform& fill = gameObject().child(0).transform();
    const engine::Vector3 scale = fill.localScale();
    const engine::Vector3 at = fill.localPosition();
    fill.SetLocalScale({std::max(shown, 0.0001f), scale.y, scale.z});
    // At 0.25 the centre moves to -0.375, so the fill spans -0.5 to -0.25.
    fill.SetLocalPosition({(shown - 1) / 2, at.y, at.z});
    gameObject().child(0).SetActive(shown > 0);
}
