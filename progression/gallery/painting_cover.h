#pragma once
// The white cover of a painting that is not completed, as the gallery shows it: opened in
// round splashes until `revealed` (0..1) of it is clear. The same painting always opens at the
// same spots, so the wall does not change between visits unless the progress does. The cover
// lets a little of the picture through, as primed canvas does, so the wall shows what waits.

#include "platform/graphics/sprite.h"

#include <memory>
#include <string>

namespace painting_cover {

inline constexpr int kWidth = 128;  // small: it is a thumbnail on a wall
inline constexpr int kHeight = 83;

std::shared_ptr<engine::Sprite> Make(const std::string& paintingName, float revealed);
// The clear share of a cover's pixels (alpha 0), for checks.
float Revealed(const engine::Texture2D& cover);

}  // namespace painting_cover
