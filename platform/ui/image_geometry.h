#pragma once
// The triangles that show an Image or a RawImage, in the rect transform's local space, with
// texture coordinates (0..1, origin bottom-left). Pure geometry: the renderer transforms the
// vertices with the rect's local-to-world matrix.

#include "platform/engine/math.h"
#include "platform/graphics/sprite.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

class Image;

struct UiVertex {
    Vector2 position;
    Vector2 uv;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

// The quad of `rect` with `uv` stretched over it.
UiMesh QuadMesh(const Rect& rect, const Rect& uv);
// The image inside `rect` (usually its rect transform's rect): aspect kept when asked,
// cut by its fill when filled. Empty when nothing shows.
UiMesh BuildImageMesh(const Image& image, const Rect& rect);
// The sprite's texture coordinates; the whole texture without a sprite.
Rect SpriteUv(const Sprite* sprite);

}  // namespace engine::ui
