#pragma once
// Pointer events of its object as subscribable events, for scene code that binds handlers
// instead of implementing the interfaces (a screen-wide touch surface, a gallery drag area).

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/ui/pointer_event.h"

namespace engine::ui {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
  public:
    Event<const PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag,
        onEndDrag, onScroll;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnScroll(const PointerEventData& e) override { onScroll.Invoke(e); }
};

}  // namespace engine::ui
