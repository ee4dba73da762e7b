#pragma once
// A CPU-side RGBA8 image: what meshes, sprites and UI raw images show. Game code writes pixels
// freely; Apply() bumps `version` so the renderer re-uploads only textures that changed.
// Pixel (0, 0) is the bottom-left corner, rows go up.

#include "platform/engine/math.h"
#include "platform/engine/result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& color);
Color ToColor(const Color32& color);

// How a texture is sampled beyond its edges: the nearest edge pixel, or tiled.
enum class TextureWrapMode { Clamp, Repeat };

class Texture2D {
  public:
    // Every pixel starts as `fill`.
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Images with a side above this are refused before decoding: none the game shows needs
    // more, and one of 8192 x 8192 already takes 256 MiB.
    static constexpr int kMaxSide = 8192;

    // Width and height from an image file's header, without decoding it. An error naming the
    // file (also logged once) when it is no image stb_image reads or a side is above `maxSide`.
    static Result<std::pair<int, int>> ReadSize(const std::string& path, int maxSide = kMaxSide);
    // Decodes a PNG (or any format stb_image reads), refused as ReadSize refuses before any
    // pixel is decoded; the error names the file and is logged once.
    static Result<std::shared_ptr<Texture2D>> LoadFromFile(const std::string& path,
                                                           int maxSide = kMaxSide);

    std::string name;
    // Both are read when the texture first goes up to the GPU.
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    // Without mipmaps a texture is always read at full size: cheaper to draw (in software GL
    // most of the cost of a textured pixel), for textures never shown much smaller than that.
    bool mipmaps = true;

    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the image read the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Writes outside the image are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, Color32 color);

    // Row by row from the bottom; SetPixels32 needs exactly width × height pixels.
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::span<const Color32> pixels);
    void Fill(Color32 color);

    // Marks the pixels as ready to upload.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

  private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
