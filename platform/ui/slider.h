#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// rect stretches from the start to the value; the handle rect sits at the value. The track is
// the handle's parent rect, else the fill's parent rect, else the slider's own rect.

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
  public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);  // re-clamps the value
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    void SetValue(float value);  // clamped (and rounded); onValueChanged when it changes
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void Awake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

  private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    RectTransform& Track() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine::ui
