/*
 * Rasterises a text once into a white, premultiplied texture and hands the same one back while its
 * key recurs. Get stamps the frame on a hit; on a miss it renders, converts, premultiplies and
 * uploads, which needs a current GL context. DropOlderThan compares those stamps with its own
 * frame number, so both must count the same frames.
 */
#include "platform/render/text_cache.h"

#include "platform/engine/log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine::render {

TextCache::TextCache(std::string fontDirectory)
    : ttf_(std::make_unique<TtfLibrary>()), fonts_(std::move(fontDirectory)) {
    if (!ttf_->ok()) LogError(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts close before the library quits.
    fonts_.Clear();
}

TTF_Font* TextCache::Font(int pixelSize, ui::FontStyle style) {
    return ttf_->ok() ? fonts_.Get(pixelSize, style) : nullptr;
}

// The pointer leads into a map node, so later insertions leave it valid until DropOlderThan erases
// the entry. Failures are not stored, so the next call tries again.
const TextImage* TextCache::Get(const TextKey& key, long frame) {
    if (key.text.empty()) return nullptr;
    auto found = images_.find(key);
    if (found != images_.end()) {
        found->second.lastUsedFrame = frame;
        return &found->second;
    }
    TTF_Font* font = Font(std::clamp(key.pixelSize, 1, 512), key.style);
    if (font == nullptr) return nullptr;
    // Alignment is state of the font, not of the render call, so an earlier text may have left
    // another.
    TTF_SetFontWrappedAlign(font, key.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SdlSurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(
        font, key.text.c_str(), white, static_cast<Uint32>(std::max(key.wrapWidth, 0))));
    if (!rendered) return nullptr;
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) return nullptr;

    // White glyphs premultiplied, as every texture the renderer samples is: colour = alpha.
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = row[x * 4 + 3];
    }

    TextImage image{MakeTexture(), rgba->w, rgba->h, frame};
    glBindTexture(GL_TEXTURE_2D, image.texture.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Row length counts pixels of 4 bytes: a pitch of 512 means 128 pixels, even if the text is
    // narrower.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    // Left set, it would make uploads of tightly packed rows, such as TextureCache's, step wrongly
    // through their pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return &images_.emplace(key, std::move(image)).first->second;
}

void TextCache::DropOlderThan(long frame, long frames) {
    // At frame 100 with frames = 60, a stamp of 39 goes and 40 stays.
    std::erase_if(images_,
                  [&](const auto& item) { return item.second.lastUsedFrame < frame - frames; });
}

}  // namespace engine::render
