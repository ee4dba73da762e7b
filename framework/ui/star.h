#pragma once
// One star of a star row: on when its image is enabled.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

class Star : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> m_Image;

    // False without an image.
    bool IsOn() const;
    void SetIsOn(bool on);
};
