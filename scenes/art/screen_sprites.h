#pragma once
// Images the menu screens draw in code: white icons (tinted by each image's colour), a soft
// glow and a two-colour gradient for backdrops.

#include "platform/engine/math.h"
#include "platform/graphics/sprite.h"

#include <memory>

namespace screen_sprites {

// A film camera: a body and a lens cone to its right (a video to watch).
std::shared_ptr<engine::Sprite> VideoSprite(int size);
// A cog with eight teeth and a hole.
std::shared_ptr<engine::Sprite> GearSprite(int size);
// A painter's palette: an oval with a thumb hole and four paint holes.
std::shared_ptr<engine::Sprite> PaletteSprite(int size);
// Headphones: a band over two ear cups.
std::shared_ptr<engine::Sprite> HeadphonesSprite(int size);
// A coin: a disc with a ring cut near its edge.
std::shared_ptr<engine::Sprite> CoinSprite(int size);
// A disc with a play triangle cut out (centred by its area, not its box, so it looks centred),
// and one with the film camera cut out: one image each, so hiding the image hides the badge.
std::shared_ptr<engine::Sprite> PlayBadgeSprite(int size);
std::shared_ptr<engine::Sprite> VideoBadgeSprite(int size);
// A ring `thickness` (a share of the radius) wide.
std::shared_ptr<engine::Sprite> RingSprite(int size, float thickness);
// A disc fading from opaque at the centre to clear at its edge.
std::shared_ptr<engine::Sprite> GlowSprite(int size);
// `top` at the top edge to `bottom` at the bottom edge; stretch it over a rect.
std::shared_ptr<engine::Sprite> GradientSprite(engine::Color top, engine::Color bottom);

}  // namespace screen_sprites
