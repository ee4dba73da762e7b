/*
 * Turns wheel movement into a clamped vertical offset of the list's content.
 */
#include "ownsongs/import/own_song_list_scroll.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

void OwnSongListScroll::Update() {
    const float notches = engine().input().mouseScrollDelta().y;
    auto* viewport = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (notches == 0 || !content || viewport == nullptr) return;
    const float overflow = std::max(0.0f, content->rect().height - viewport->rect().height);
    engine::Vector2 at = content->anchoredPosition();
    // With content 1000 high in a viewport of 600, the limit is 400: from 380, one notch of -1 at
    // step 64 gives 444, cut to 400. Shorter content stays at 0.
    at.y = std::clamp(at.y - notches * step, 0.0f, overflow);
    content->SetAnchoredPosition(at);
}
