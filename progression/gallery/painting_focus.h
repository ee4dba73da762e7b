#pragma once
// On a gallery painting: the keys' focus can rest on its picture while the walk is open and the
// picture is near and in plain view, and a press there is a tap on it (GalleryPainting::
// SelectImage).

#include "platform/engine/component.h"
#include "platform/ui/focus_navigator.h"

class PaintingFocus : public engine::Component, public engine::ui::IFocusTarget {
  public:
    std::optional<engine::Rect> FocusRect() override;
    void Submit() override;
    std::string FocusName() const override;
};
