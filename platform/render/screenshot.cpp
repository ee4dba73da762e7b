/*
 * Reads the drawn frame back from GL as opaque, top-down RGBA and writes such images as PNG files.
 */
#include "platform/render/screenshot.h"

#include <epoxy/gl.h>

#include <stb/stb_image_write.h>  // the implementation is in Debian's libstb

#include <algorithm>
#include <cassert>

namespace engine::render {

void FlipRows(std::vector<uint8_t>& pixels, int rowBytes, int height) {
    assert(pixels.size() >= static_cast<size_t>(rowBytes) * static_cast<size_t>(height) &&
           "FlipRows: the buffer is smaller than rowBytes × height");
    // Swaps from both ends inwards: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays. Heights
    // of 0 or 1 swap nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<long>(top) * rowBytes,
                         pixels.begin() + static_cast<long>(top + 1) * rowBytes,
                         pixels.begin() + static_cast<long>(bottom) * rowBytes);
    }
}

Image CaptureFrame(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // Rows are packed without padding, to match the width × 4 bytes a row that FlipRows() and
    // WritePng() count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom up; files go top down. The window has no use for alpha.
    FlipRows(image.rgba, width * 4, height);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

Result<std::string> WritePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0)
        return Error{path + ": nothing to write, the image is empty"};
    // stb reports failure as 0; the last argument is the byte distance between rows.
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        return Error{path + ": cannot write the PNG"};
    }
    return path;
}

}  // namespace engine::render
