#include "platform/render/texture_cache.h"

#include <cmath>
#include <vector>

namespace engine::render {
namespace {

// Mipmapped: a painting shrunk to a quarter on screen then shows the average of its pixels, not
// a speckle of whichever ones the sampler happens to hit.
GlTexture MakeRgbaTexture(int width, int height, const void* pixels) {
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

std::vector<Color32> DiscPixels(int size) {
    std::vector<Color32> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float edge = Mathf::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 4);
            const auto level = static_cast<uint8_t>(edge * 255);  // premultiplied white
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
    const std::vector<Color32> disc = DiscPixels(32);
    disc_ = MakeRgbaTexture(32, 32, disc.data());
}

GLuint TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return white_.get();
    Entry& entry = entries_[texture.get()];
    // The address may belong to a new texture after the old one died.
    if (entry.source.lock() != texture) entry = Entry{texture, {}, 0};
    if (!entry.texture || entry.version != texture->version()) Upload(entry, *texture);
    return entry.texture.get();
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
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        entry.texture = MakeRgbaTexture(texture.width(), texture.height(), pixels.data());
    }
    entry.version = texture.version();
    ++uploads_;
}

void TextureCache::DropUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine::render
