#pragma once
// A handle of relative `size` that slides along its track (the handle's parent rect); `value`
// 0..1 is the handle's position. Dragging moves the handle with the pointer. With
// numberOfSteps > 1 the value snaps to that many evenly spaced steps.

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
  public:
    Event<float> onValueChanged;
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;

    float value() const { return value_; }
    void SetValue(float value);  // clamped and stepped; onValueChanged when it changes
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float value);  // clamped to 0..1
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    void Awake() override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

  private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    float Stepped(float value) const;

    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    float dragStartValue_ = 0;
    Vector2 dragStartPosition_{0, 0};
};

}  // namespace engine::ui
