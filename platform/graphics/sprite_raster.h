#pragma once
// Drawing white, anti-aliased shapes into sprites, for images the UI makes in code (tinted by
// each image's colour): a shape is a test of points in a unit square centred on the origin, y up.

#include "platform/engine/math.h"
#include "platform/graphics/sprite.h"

#include <functional>
#include <memory>
#include <span>

namespace sprite_raster {

using Shape = std::function<bool(engine::Vector2)>;

// A size × size sprite, each pixel's alpha the share of its 4 × 4 samples inside the shape.
std::shared_ptr<engine::Sprite> Rasterise(const char* name, int size, const Shape& inside);

// Inside the polygon (even-odd rule).
bool InPolygon(engine::Vector2 p, std::span<const engine::Vector2> corners);
// Within `radius` of the segment a-b.
bool InCapsule(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, float radius);
// Inside the box from min to max with corners rounded by `radius`.
bool InRoundedBox(engine::Vector2 p, engine::Vector2 min, engine::Vector2 max, float radius);
// Within `radius` of `centre`.
bool InDisc(engine::Vector2 p, engine::Vector2 centre, float radius);

}  // namespace sprite_raster
