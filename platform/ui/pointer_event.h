#pragma once
// Pointer events and the interfaces that receive them. The event system sends each event to
// the first object, from the raycast hit up through its parents, that has an enabled component
// implementing the matching interface; every such component on that object is called.

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;       // the touch's fingerId; 0 is also the mouse
    Vector2 position{0, 0};  // pixels, origin bottom-left
    Vector2 delta{0, 0};     // since the previous frame
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    Ref<GameObject> pointerCurrentRaycast;  // the object hit at `position` this frame
    Ref<GameObject> pointerPress;           // the object that took the press (or the click)
    Ref<GameObject> rawPointerPress;        // the object hit at the press
    Ref<GameObject> pointerDrag;            // the object that takes drags of this press
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
