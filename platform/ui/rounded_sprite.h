#pragma once
// A white rounded rectangle drawn in code, sliced so its corners keep their radius at any size:
// tint it with an image's colour for panels, buttons and tracks.

#include "platform/graphics/sprite.h"

#include <memory>

namespace engine::ui {

// Corners of `radius` canvas units (at least one), anti-aliased, at two texture pixels per unit
// so they stay smooth on screens up to twice the reference size.
std::shared_ptr<Sprite> RoundedRectSprite(float radius);
// The outline of such a rectangle, `thickness` canvas units wide (at most the radius).
std::shared_ptr<Sprite> RoundedRingSprite(float radius, float thickness);

}  // namespace engine::ui
