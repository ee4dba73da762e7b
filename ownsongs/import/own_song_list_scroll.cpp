/*
 * Shifts the rows inside their viewport by changing the content's anchored y; the wheel and the
 * focus keys share one clamped step.
 */
#include "ownsongs/import/own_song_list_scroll.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

void OwnSongListScroll::Update() {
    if (const float notches = engine().input().mouseScrollDelta().y; notches != 0)
        ScrollBy(notches);
}

bool OwnSongListScroll::ScrollToward(engine::Vector2 direction) {
    // A notch toward the screen (down) shows later rows, as the key down does.
    return direction.y != 0 && ScrollBy(direction.y > 0 ? 1.0f : -1.0f);
}

bool OwnSongListScroll::ScrollBy(float notches) {
    auto* viewport = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (!content || viewport == nullptr) return false;
    // Zero when the rows fit, which pins them at 0. Ten rows of 64 in a viewport 400 high leave
    // 240.
    const float overflow = std::max(0.0f, content->rect().height - viewport->rect().height);
    engine::Vector2 at = content->anchoredPosition();
    const float before = at.y;
    at.y = std::clamp(at.y - notches * step, 0.0f, overflow);
    content->SetAnchoredPosition(at);
    // False at either end, so a key press there reports no movement.
    return at.y != before;
}
