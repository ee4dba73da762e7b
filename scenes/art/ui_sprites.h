#pragma once
// Images the game scene's UI draws in code: white shapes (tinted by each image's colour) with
// soft edges, so they need no files beyond the splash masks already loaded for the canvas. Each
// is drawn once per process (main thread) and shared by every later build: never write to one.

#include "gameplay/canvas/paint_on_canvas.h"
#include "platform/graphics/sprite.h"

#include <memory>

namespace ui_sprites {

inline constexpr int kSplashUpscale = 4;

// The mask's inside opaque, the rest clear, kSplashUpscale times its size with smooth edges.
std::shared_ptr<engine::Sprite> SplashSprite(const SplashShape& shape);
// A five-pointed star, point up, filling a size × size square.
std::shared_ptr<engine::Sprite> StarSprite(int size);
// A hand with its index finger raised, for the touch hint.
std::shared_ptr<engine::Sprite> HandSprite(int size);

}  // namespace ui_sprites
