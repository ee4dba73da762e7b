#pragma once
// A region of a texture drawn as a flat image: by sprite renderers in the world (sized by
// pixelsPerUnit) and by UI images (sized by their rect).

#include "platform/engine/math.h"
#include "platform/graphics/texture2d.h"

#include <memory>
#include <string>

namespace engine {

// In texture pixels, origin bottom-left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100;
    // Texture pixels at the left, bottom, right and top edges that a sliced UI image keeps
    // unstretched (its corners), the middle stretching to fill.
    Vector4 border{0, 0, 0, 0};

    // The whole texture, named after it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture,
                                          float pixelsPerUnit = 100);
    // Size in world units.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
