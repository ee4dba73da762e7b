#pragma once
// The screen-wide touch surface: its presses and releases drive the touch hint and the paddle,
// its drags the paddle's clamp. One surface for both, so the hint never swallows the press that
// starts a drag.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_event.h"

class TutManager;
class PaddleController;

class TouchArea : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IDragHandler {
  public:
    engine::Ref<TutManager> tutManager;
    engine::Ref<PaddleController> paddle;

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;
    void OnDrag(const engine::ui::PointerEventData& eventData) override;
};
