// The open fonts stay few however many text sizes a session asks for (a scale animation, a
// window resized step by step, fullscreen toggles).

#include "platform/render/font_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::render {
namespace {

size_t OpenDescriptors() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

TEST(FontCache, AThousandSizesKeepOnlyTheRecentFewOpen) {
    TtfLibrary ttf;
    ASSERT_TRUE(ttf.ok()) << TTF_GetError();
    FontCache fonts("/usr/share/fonts/truetype/dejavu");
    ASSERT_NE(fonts.Get(24, ui::FontStyle::Normal), nullptr) << "fonts-dejavu-core is missing";
    const size_t before = OpenDescriptors();
    for (int size = 1; size <= 1000; ++size) {
        ASSERT_NE(fonts.Get(size, size % 2 ? ui::FontStyle::Bold : ui::FontStyle::Normal), nullptr)
            << size;
        EXPECT_LE(fonts.openCount(), FontCache::kMaxOpenFonts);
    }
    EXPECT_LE(OpenDescriptors(), before + FontCache::kMaxOpenFonts);
    // The size in use stays open while others come and go.
    TTF_Font* title = fonts.Get(48, ui::FontStyle::Normal);
    for (int size = 100; size < 100 + 3 * static_cast<int>(FontCache::kMaxOpenFonts); ++size) {
        fonts.Get(size, ui::FontStyle::Normal);
        EXPECT_EQ(fonts.Get(48, ui::FontStyle::Normal), title);
    }
}

}  // namespace
}  // namespace engine::render
