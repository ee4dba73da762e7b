#pragma once
// Texts rasterised with SDL2_ttf and the DejaVu fonts, kept as GL textures while they are drawn.
// A text not drawn for a while is dropped, so a counting score does not pile up textures.

#include "platform/render/font_cache.h"
#include "platform/render/gl_handles.h"
#include "platform/render/sdl_handles.h"
#include "platform/ui/text.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine::render {

struct TextKey {
    std::string text;
    int pixelSize;
    ui::FontStyle style;
    int wrapWidth;  // pixels; lines break at words beyond it
    int align;      // 0 left, 1 centre, 2 right
    auto operator<=>(const TextKey&) const = default;
};

// White glyphs on clear, rows top down; tint them when drawing.
struct TextImage {
    GlTexture texture;
    int width = 0;
    int height = 0;
    long lastUsedFrame = 0;
};

class TextCache {
  public:
    // Fonts are read from `fontDirectory`; missing fonts log one line and draw no text.
    explicit TextCache(std::string fontDirectory = kDefaultFontDirectory);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    static constexpr const char* kDefaultFontDirectory = "/usr/share/fonts/truetype/dejavu";

    // Null when the text is empty or no font could be opened.
    const TextImage* Get(const TextKey& key, long frame);
    // Drops texts last used more than `frames` frames before `frame`.
    void DropOlderThan(long frame, long frames);

  private:
    TTF_Font* Font(int pixelSize, ui::FontStyle style);

    std::unique_ptr<TtfLibrary> ttf_;
    FontCache fonts_;  // closes before the library quits
    std::map<TextKey, TextImage> images_;
};

}  // namespace engine::render
