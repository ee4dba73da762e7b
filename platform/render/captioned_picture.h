#pragma once
// A picture with a caption strip under it, for pictures that leave the game (a shared painting):
// the picture keeps its own size and pixels, the strip is as wide as it and a twelfth as tall
// (24 to 64 pixels), off-white with the caption centred in dark text.

#include "platform/render/screenshot.h"

#include <string>

namespace engine::render {

// Without the font the strip stays plain (logged once); a caption wider than the picture is cut
// at both ends.
Image WithCaption(const Image& picture, const std::string& caption,
                  const std::string& fontDirectory = "/usr/share/fonts/truetype/dejavu");

}  // namespace engine::render
