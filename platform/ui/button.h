#pragma once
// A control that raises onClick once per completed click (press and release over it).

#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine::ui
