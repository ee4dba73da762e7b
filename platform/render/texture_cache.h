#pragma once
// GL copies of the game's Texture2Ds. A texture is uploaded when first drawn and again only
// when its version moved (Apply() was called); copies of textures nobody holds any more are
// dropped once per frame. GL copies hold premultiplied alpha.

#include "platform/graphics/texture2d.h"
#include "platform/render/gl_handles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine::render {

class TextureCache {
  public:
    TextureCache();

    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    // Whether every pixel is fully opaque (uploading the texture if it is not up yet): such a
    // texture on a mesh needs no blending.
    bool IsOpaque(const std::shared_ptr<Texture2D>& texture);
    // A 1 × 1 white texture: plain colours.
    GLuint white() const { return white_.get(); }
    // A round, soft-edged spot: particles without a material texture.
    GLuint disc() const { return disc_.get(); }
    // A spot darkest in its middle and fading out to its rim: blob shadows.
    GLuint shadow() const { return shadow_.get(); }

    void DropUnused();
    // Uploads so far, for tests and the frame statistics.
    uint64_t uploadCount() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<Texture2D> source;
        GlTexture texture;
        uint64_t version = 0;
        bool opaque = false;
    };
    Entry& Current(const std::shared_ptr<Texture2D>& texture);
    void Upload(Entry& entry, const Texture2D& texture);

    std::map<const Texture2D*, Entry> entries_;
    GlTexture white_;
    GlTexture disc_;
    GlTexture shadow_;
    std::vector<Color32> scratch_;  // premultiplied pixels on their way up, kept between uploads
    uint64_t uploads_ = 0;
};

}  // namespace engine::render
