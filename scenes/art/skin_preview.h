#pragma once
// The shop's picture of a paddle skin: the run's paddle model seen from behind (a round blade
// in the skin's main colour, its rim in the glow colour, the handle below in the second colour).

#include "platform/graphics/sprite.h"
#include "scenes/game/studio_look.h"

#include <memory>
#include <string>

namespace skin_preview {

// A 2:1 sprite, the paddle standing in its middle.
std::shared_ptr<engine::Sprite> Draw(const std::string& name, const PaddleLook& look);

}  // namespace skin_preview
