#pragma once
// A texture shown directly: the game writes pixels into it and calls Apply(); uvRect picks the
// part shown.

#include "platform/graphics/sprite.h"
#include "platform/graphics/texture2d.h"
#include "platform/ui/graphic.h"

#include <memory>

namespace engine::ui {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
