#pragma once
// The open DejaVu fonts, one per pixel size and style. Each open font holds a file descriptor
// and its glyph cache, and a scale animation or a window resize asks for a new size every step,
// so only the most recently used few stay open; the least recently used one closes first.

#include "platform/render/sdl_handles.h"
#include "platform/ui/text.h"

#include <cstddef>
#include <list>
#include <string>

namespace engine::render {

class FontCache {
  public:
    static constexpr size_t kMaxOpenFonts = 16;  // a screen uses a handful of sizes at once

    // Fonts are read from `fontDirectory`; the SDL_ttf library must be running.
    explicit FontCache(std::string fontDirectory) : fontDirectory_(std::move(fontDirectory)) {}

    // Null when the font cannot be opened (logged once). Valid until the next call.
    TTF_Font* Get(int pixelSize, ui::FontStyle style);
    size_t openCount() const { return fonts_.size(); }
    void Clear() { fonts_.clear(); }

  private:
    struct OpenFont {
        int pixelSize;
        ui::FontStyle style;
        TtfFontPtr font;
    };

    std::string fontDirectory_;
    std::list<OpenFont> fonts_;  // most recently used first
    bool reportedMissingFont_ = false;
};

}  // namespace engine::render
