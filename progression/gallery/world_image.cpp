/*
 * Passes the picture and tint to the sprite renderer every frame, so a changed sprite or material
 * shows without further calls. Grey copies come from a cache, which keeps the per-pixel work from
 * being repeated each frame.
 */
#include "progression/gallery/world_image.h"

#include "platform/engine/game_object.h"
#include "platform/graphics/sprite_renderer.h"

#include <map>

void WorldImage::LateUpdate() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) return;
    renderer->sprite = material ? world_image::Grey(sprite) : sprite;
    renderer->color = material ? material->color() : engine::Color::White();
}

namespace world_image {

std::shared_ptr<engine::Sprite> Grey(const std::shared_ptr<engine::Sprite>& sprite) {
    // Weak pointers let a copy be freed once no one shows it; the next request then makes it
    // again.
    static std::map<const engine::Texture2D*, std::weak_ptr<engine::Sprite>> made;
    if (!sprite || !sprite->texture) return sprite;
    if (auto known = made[sprite->texture.get()].lock()) return known;
    const engine::Texture2D& source = *sprite->texture;
    auto grey = std::make_shared<engine::Texture2D>(source.width(), source.height());
    std::vector<engine::Color32> pixels = source.GetPixels32();
    for (engine::Color32& p : pixels) {
        // The weights add up to 256, so the shift by 8 brings white back to 255. Alpha is left
        // alone.
        const auto luma = static_cast<std::uint8_t>((p.r * 77 + p.g * 150 + p.b * 29) >> 8);
        p.r = p.g = p.b = luma;
    }
    grey->SetPixels32(pixels);
    grey->Apply();
    auto copy = std::make_shared<engine::Sprite>(*sprite);
    copy->texture = grey;
    made[sprite->texture.get()] = copy;
    return copy;
}

}  // namespace world_image
