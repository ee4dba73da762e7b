/*
 * Looks up an open font by size and style in a list kept in order of use, and opens it from disk
 * on a miss. The list order alone decides which font is closed when the cache is full.
 */
#include "platform/render/font_cache.h"

#include "platform/engine/log.h"

#include <algorithm>

namespace engine::render {
namespace {

const char* FontFile(ui::FontStyle style) {
    switch (style) {
        case ui::FontStyle::Normal:
            return "DejaVuSans.ttf";
        case ui::FontStyle::Bold:
            return "DejaVuSans-Bold.ttf";
        case ui::FontStyle::Italic:
            return "DejaVuSans-Oblique.ttf";
        case ui::FontStyle::BoldAndItalic:
            return "DejaVuSans-BoldOblique.ttf";
    }
    return "DejaVuSans.ttf";
}

}  // namespace

TTF_Font* FontCache::Get(int pixelSize, ui::FontStyle style) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const OpenFont& open) {
        return open.pixelSize == pixelSize && open.style == style;
    });
    if (found != fonts_.end()) {
        // Relinks the node at the front without copying or reopening the font.
        fonts_.splice(fonts_.begin(), fonts_, found);
        return fonts_.front().font.get();
    }
    const std::string path = fontDirectory_ + "/" + FontFile(style);
    TtfFontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        if (!reportedMissingFont_) {
            LogError("text: cannot open font " + path + " (" + TTF_GetError() +
                     "); texts are not drawn");
            reportedMissingFont_ = true;
        }
        return nullptr;
    }
    // Runs only after the new font has opened, so a failed open costs no cached one. Closing the
    // last entry is what can invalidate a pointer handed out earlier.
    if (fonts_.size() >= kMaxOpenFonts) fonts_.pop_back();
    fonts_.push_front({pixelSize, style, std::move(font)});
    return fonts_.front().font.get();
}

}  // namespace engine::render
