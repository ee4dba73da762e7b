#pragma once
// Captures of the frame just drawn: the PNGs of --screenshot and the image the share button
// sends.

#include "platform/engine/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// RGBA8, rows top down (as image files store them).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Reverses the row order of `height` rows of `rowBytes` each, in place.
void FlipRows(std::vector<uint8_t>& pixels, int rowBytes, int height);

// The back buffer as drawn so far this frame (read it before SwapBuffers).
Image CaptureFrame(int width, int height);

// The error names the file.
Result<std::string> WritePng(const std::string& path, const Image& image);

}  // namespace engine::render
