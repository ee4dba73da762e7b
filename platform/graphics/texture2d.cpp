#include "platform/graphics/texture2d.h"

#include "platform/engine/log.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

struct StbImageDeleter {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(const Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {
    assert(width > 0 && height > 0 && "a texture needs a positive width and height");
}

Result<std::shared_ptr<Texture2D>> Texture2D::LoadFromFile(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, StbImageDeleter> decoded(
        stbi_load(path.c_str(), &width, &height, &channels, 4));
    if (!decoded) {
        std::string message = "cannot read image " + path + ": " + stbi_failure_reason();
        LogError(message);
        return Error{std::move(message)};
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    // Files store the top row first; textures keep the bottom row first.
    const auto rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        const stbi_uc* source = decoded.get() + static_cast<size_t>(height - 1 - row) * rowBytes;
        std::copy_n(
            source, rowBytes,
            reinterpret_cast<uint8_t*>(texture->pixels_.data() + static_cast<size_t>(row) * width));
    }
    const size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    texture->name = file.substr(0, file.find_last_of('.'));
    return texture;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(GetPixel32(x, y));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, ToColor32(color));
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    assert(pixels.size() == pixels_.size() && "SetPixels32 needs exactly width × height pixels");
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

}  // namespace engine
