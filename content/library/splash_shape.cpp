/*
 * Turns splash images into masks of inside and outside pixels, with each row's inside pixels also
 * listed as column runs. Loading reads a folder's images, thresholds their alpha into a mask and
 * hands it to FromMask, which derives the runs. Scaling resamples the mask and goes through
 * FromMask again, so mask and runs stay in step. Code that changes a mask by hand has to rebuild
 * its runs.
 */
#include "content/library/splash_shape.h"

#include "platform/engine/log.h"

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

namespace {

// A splash is a patch of the canvas, and its miss overlay is its mask upscaled four times: at
// 512 pixels it covers half a painting and its overlay is 2048 pixels wide.
constexpr int kMaxSplashSide = 512;

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

}  // namespace

SplashShape SplashShape::FromTexture(const engine::Texture2D& texture) {
    std::vector<std::uint8_t> inside;
    inside.reserve(texture.GetPixels32().size());
    for (const engine::Color32& pixel : texture.GetPixels32()) {
        // Half of 255 is 127.5, so 128 is the lowest alpha that counts as inside.
        inside.push_back(pixel.a > 127 ? 1 : 0);  // alpha above 0.5
    }
    return FromMask(texture.width(), texture.height(), std::move(inside));
}

// `inside` must hold width * height entries, since rows are read through a raw pointer with no
// bounds check.
SplashShape SplashShape::FromMask(int width, int height, std::vector<std::uint8_t> inside) {
    SplashShape shape{width, height, std::move(inside), {}};
    shape.runs.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row =
            shape.inside.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        // The loop header leaves x alone because a run moves it by its whole length: the row 0 1 1
        // 0 1 gives {1, 3} and {4, 5}, and an empty row keeps an empty list.
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < width && row[x] != 0)
                ++x;
            shape.runs[static_cast<size_t>(y)].push_back({begin, x});
        }
    }
    return shape;
}

SplashShape SplashShape::Scaled(float scale) const {
    // Adding 0.5 rounds to nearest, so width 5 at scale 0.5 becomes 3; the floor of 1 keeps a tiny
    // scale from giving an empty mask.
    const int w = std::max(1, static_cast<int>(static_cast<float>(width) * scale + 0.5f));
    const int h = std::max(1, static_cast<int>(static_cast<float>(height) * scale + 0.5f));
    std::vector<std::uint8_t> scaled(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const int sourceY = std::min(
            height - 1, static_cast<int>((static_cast<float>(y) + 0.5f) *
                                         static_cast<float>(height) / static_cast<float>(h)));
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres: going from 5 columns to 3, targets 0, 1, 2 read sources 0,
            // 2, 4. The min guards the last column against float rounding.
            const int sourceX = std::min(
                width - 1, static_cast<int>((static_cast<float>(x) + 0.5f) *
                                            static_cast<float>(width) / static_cast<float>(w)));
            scaled[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                inside[static_cast<size_t>(sourceY) * static_cast<size_t>(width) +
                       static_cast<size_t>(sourceX)];
        }
    }
    return FromMask(w, h, std::move(scaled));
}

int SplashShape::Area() const {
    return static_cast<int>(
        std::count_if(inside.begin(), inside.end(), [](std::uint8_t in) { return in != 0; }));
}

engine::Result<std::vector<SplashShape>> LoadSplashShapes(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    if (error || files.empty()) return Fail(folder.string() + ": no splash shapes (.png)");
    // Directory iteration has no specified order; sorting keeps each shape's index the same from
    // run to run.
    std::sort(files.begin(), files.end());
    std::vector<SplashShape> shapes;
    for (const fs::path& file : files) {
        // A shape that cannot be read is left out (the loader logged why); the others splash.
        auto texture = engine::Texture2D::LoadFromFile(file.string(), kMaxSplashSide);
        if (texture) shapes.push_back(SplashShape::FromTexture(*texture.value()));
    }
    if (shapes.empty()) return Fail(folder.string() + ": no splash shape could be read");
    return shapes;
}
