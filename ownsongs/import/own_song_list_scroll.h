#pragma once
// Scrolls the own-song list with the mouse wheel and for the keys' focus: `content` (the rows,
// anchored at the top of this viewport) moves up by `step` per notch, never past its first or
// last row.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/focus_navigator.h"

namespace engine::ui {
class RectTransform;
}

class OwnSongListScroll : public engine::Component, public engine::ui::IFocusScroller {
  public:
    engine::Ref<engine::ui::RectTransform> content;
    float step = 64;

    void Update() override;
    bool ScrollToward(engine::Vector2 direction) override;

  private:
    // Whether the rows moved.
    bool ScrollBy(float notches);
};
