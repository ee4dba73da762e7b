/*
 * Extends a picture downwards with a plain strip and draws one line of text into it on the CPU,
 * through SDL_ttf. WithCaption builds the strip first, so whatever fails afterwards still leaves a
 * complete, opaque image to return. Blend then mixes the rendered text into the strip's rows only.
 */
#include "platform/render/captioned_picture.h"

#include "platform/engine/log.h"
#include "platform/render/sdl_handles.h"

#include <algorithm>
#include <cstddef>

namespace engine::render {
namespace {

constexpr uint8_t kStrip[3] = {246, 243, 236};
constexpr SDL_Color kInk{38, 34, 30, 255};

// Lays `text` (ABGR8888, straight alpha) over the strip's rows of `out`, centred.
void Blend(Image& out, int stripTop, int stripHeight, const SDL_Surface& text) {
    // Text wider than the picture gives a negative left: 140 on a width of 100 starts at -20, and
    // the column test drops 20 pixels at each end.
    const int left = (out.width - text.w) / 2, top = stripTop + (stripHeight - text.h) / 2;
    for (int y = 0; y < text.h; ++y) {
        const int row = top + y;
        if (row < stripTop || row >= out.height) continue;
        const auto* source =
            static_cast<const uint8_t*>(text.pixels) + static_cast<ptrdiff_t>(y) * text.pitch;
        for (int x = 0; x < text.w; ++x) {
            const int column = left + x;
            if (column < 0 || column >= out.width) continue;
            const uint8_t* from = source + static_cast<ptrdiff_t>(x) * 4;
            uint8_t* to = &out.rgba[(static_cast<size_t>(row) * out.width + column) * 4];
            // The target's own alpha is left alone; the strip was already filled opaque.
            const int alpha = from[3];
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<uint8_t>((from[c] * alpha + to[c] * (255 - alpha)) / 255);
        }
    }
}

}  // namespace

Image WithCaption(const Image& picture, const std::string& caption,
                  const std::string& fontDirectory) {
    // A height of 480 gives 40 rows, 120 is raised to 24 and 1080 is lowered to 64.
    const int strip = std::clamp(picture.height / 12, 24, 64);
    Image out{picture.width, picture.height + strip, picture.rgba};
    // The width is unchanged, so the new rows simply follow the picture's last one and no existing
    // pixel moves.
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (size_t i = picture.rgba.size(); i < out.rgba.size(); i += 4) {
        std::copy(std::begin(kStrip), std::end(kStrip), &out.rgba[i]);
        out.rgba[i + 3] = 255;
    }
    if (caption.empty() || picture.width <= 0) return out;

    static bool reported = false;
    TtfLibrary ttf;
    const std::string file = fontDirectory + "/DejaVuSans.ttf";
    // Declared after the library, so the font is destroyed before it.
    TtfFontPtr font(ttf.ok() ? TTF_OpenFont(file.c_str(), strip / 2) : nullptr);
    if (!font) {
        if (!reported) LogError("caption: cannot open font " + file + "; the strip stays plain");
        reported = true;
        return out;
    }
    SdlSurfacePtr rendered(TTF_RenderUTF8_Blended(font.get(), caption.c_str(), kInk));
    SdlSurfacePtr rgba(
        rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0) : nullptr);
    if (rgba) Blend(out, picture.height, strip, *rgba);
    return out;
}

}  // namespace engine::render
