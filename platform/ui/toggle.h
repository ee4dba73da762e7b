#pragma once
// An on/off control. A click flips it; in a group that does not allow switching off, clicking
// the toggle that is on leaves it on. `graphic` (the check mark) is enabled while on.

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);  // raises onValueChanged when it changes
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& eventData) override;

  private:
    void Set(bool value, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
