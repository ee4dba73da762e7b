#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {
namespace {

// Mipmapped: a painting shrunk to a quarter on screen then shows the average of its pixels, not
// a speckle of whichever ones the sampler happens to hit.
GlTexture MakeRgbaTexture(int width, int height, const void* pixels,
                          TextureWrapMode wrap = TextureWrapMode::Clamp, bool mipmaps = true) {
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint edge = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

// A round spot of premultiplied white whose alpha is `profile` of the distance from the middle
// (0) to the rim (1).
template <class Profile>
std::vector<Color32> SpotPixels(int size, Profile profile) {
    std::vector<Color32> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float alpha = Mathf::Clamp01(profile(std::sqrt(dx * dx + dy * dy)));
            const auto level = static_cast<uint8_t>(alpha * 255);
            pixels[static_cast<size_t>(y * size + x)] = {level, level, level, level};
        }
    }
    return pixels;
}

// Colour scaled by alpha: a cleared pixel's colour then never bleeds into its neighbours.
void Premultiply(const std::vector<Color32>& pixels, std::vector<Color32>& out) {
    out.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color32 p = pixels[i];
        auto scale = [&](uint8_t c) { return static_cast<uint8_t>((c * p.a + 127) / 255); };
        out[i] = {scale(p.r), scale(p.g), scale(p.b), p.a};
    }
}

}  // namespace

TextureCache::TextureCache() {
    const Color32 white;
    white_ = MakeRgbaTexture(1, 1, &white);
    const std::vector<Color32> disc = SpotPixels(32, [](float r) { return (1 - r) * 4; });
    disc_ = MakeRgbaTexture(32, 32, disc.data());
    const std::vector<Color32> shadow = SpotPixels(64, [](float r) {
        const float inside = std::max(0.0f, 1 - r * r);
        return inside * inside;
    });
    shadow_ = MakeRgbaTexture(64, 64, shadow.data());
}

TextureCache::Entry& TextureCache::Current(const std::shared_ptr<Texture2D>& texture) {
    Entry& entry = entries_[texture.get()];
    // The address may belong to a new texture after the old one died.
    if (entry.source.lock() != texture) entry = Entry{texture, {}, 0};
    if (!entry.texture || entry.version != texture->version()) Upload(entry, *texture);
    return entry;
}

GLuint TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return white_.get();
    return Current(texture).texture.get();
}

bool TextureCache::IsOpaque(const std::shared_ptr<Texture2D>& texture) {
    return !texture || Current(texture).opaque;
}

void TextureCache::Upload(Entry& entry, const Texture2D& texture) {
    // Rows go up from the bottom in both Texture2D and GL, so the rows go in as they are.
    Premultiply(texture.GetPixels32(), scratch_);
    const std::vector<Color32>& pixels = scratch_;
    if (entry.texture) {
        glBindTexture(GL_TEXTURE_2D, entry.texture.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
        if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        entry.texture = MakeRgbaTexture(texture.width(), texture.height(), pixels.data(),
                                        texture.wrapMode, texture.mipmaps);
    }
    entry.version = texture.version();
    entry.opaque =
        std::all_of(pixels.begin(), pixels.end(), [](const Color32& p) { return p.a == 255; });
    ++uploads_;
}

void TextureCache::DropUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine::render
