#include "scenes/game/studio_look.h"

#include "platform/audio/decoder.h"
#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace {

// Tiles are small: 512 pixels a side repeat without a seam.
constexpr int kMaxTileSide = 1024;

// A packaged look file that is not there is worth a warning, not a failed run.
bool Present(const fs::path& file, const char* without) {
    std::error_code error;
    if (fs::is_regular_file(file, error)) return true;
    engine::LogWarning(file.string() + ": missing; " + without);
    return false;
}

std::shared_ptr<engine::Texture2D> LoadTile(const fs::path& file, bool mipmaps) {
    if (!Present(file, "a plain colour instead")) return nullptr;
    auto texture = engine::Texture2D::LoadFromFile(file.string(), kMaxTileSide);
    if (!texture) return nullptr;  // the loader logged why
    texture.value()->name = file.stem().string();
    texture.value()->wrapMode = engine::TextureWrapMode::Repeat;
    texture.value()->mipmaps = mipmaps;
    return texture.value();
}

std::shared_ptr<const engine::audio::AudioClip> LoadSound(const fs::path& file) {
    if (!Present(file, "that effect stays silent")) return nullptr;
    auto decoded = engine::audio::DecodeFile(file);
    if (!decoded) return nullptr;  // the decoder logged why
    auto clip = std::make_shared<engine::audio::AudioClip>(std::move(decoded).value());
    clip->name = file.stem().string();
    return clip;
}

}  // namespace

StudioLook LoadStudioLook(const fs::path& assetsDir) {
    StudioLook look;
    // The table runs away from the camera and shrinks far away; the wall faces it at one
    // distance, its tile drawn at about its own size.
    look.wood = LoadTile(assetsDir / "textures" / "wood.png", true);
    look.wall = LoadTile(assetsDir / "textures" / "brick_wall.png", false);
    const char* sounds[kSoundEffectCount] = {"bat",   "canvas_splash", "miss_splash",
                                             "click", "star_chime",    "combo_break"};
    for (int i = 0; i < kSoundEffectCount; ++i) {
        look.sounds[static_cast<size_t>(i)] =
            LoadSound(assetsDir / "sfx" / (std::string(sounds[i]) + ".wav"));
    }
    return look;
}
