/*
 * Builds a sprite that covers a whole texture, which must not be null.
 */
#include "platform/graphics/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = {0, 0, static_cast<float>(texture->width()),
                    static_cast<float>(texture->height())};
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Moved last, because the name and size above are read through this pointer.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
