#pragma once
// A picture element of the 3D gallery: the sprite it shows and an optional material, drawn by
// the SpriteRenderer on the same object. The renderer has no black-and-white shader, so a
// material here stands for that look: the image draws a grey copy of its sprite, tinted by the
// material's colour. Without a material it draws the sprite as it is.

#include "platform/engine/component.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"

#include <memory>

class WorldImage : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Material> material;

    void LateUpdate() override;
};

namespace world_image {

// A grey copy of `sprite` (same rect and size), made once per sprite texture and kept while it
// is used.
std::shared_ptr<engine::Sprite> Grey(const std::shared_ptr<engine::Sprite>& sprite);

}  // namespace world_image
