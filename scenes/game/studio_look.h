#pragma once
// What the game scene's set looks and sounds like beyond the run's own content: the surfaces
// of the studio (tiles made by tools/texgen) and the run's sound effects (made by tools/sfxgen).
// Each piece is optional: a missing or unreadable file leaves a plain colour or silence, after
// one warning naming it. The paddle's skins come from the skin table (paddle_skins.h).

#include "platform/audio/audio_clip.h"
#include "platform/engine/math.h"
#include "platform/graphics/texture2d.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

// The sound effect player's clips, in this order.
enum class SoundEffect { Bat, CanvasSplash, MissSplash, Click, StarChime, ComboBreak };
inline constexpr int kSoundEffectCount = 6;

// A paddle skin's name and colours; by default the packaged starting skin's.
// A paddle's outline: its blade's form, as skins.json names it.
enum class PaddleShape { Plank, Rounded, Wave, Flame, Ribbon, Blade, Star, Crest };

struct PaddleLook {
    std::string skinName = "Driftwood";
    PaddleShape shape = PaddleShape::Plank;
    float length = 1.6f;  // the table's world units; the starting skin's is the model's size
    float width = 0.28f;
    engine::Color primary{0.69f, 0.52f, 0.34f, 1};
    engine::Color secondary{0.43f, 0.29f, 0.16f, 1};
    engine::Color glow{0.91f, 0.82f, 0.69f, 1};
};

struct StudioLook {
    std::shared_ptr<engine::Texture2D> wood;  // tiles, wrapping
    std::shared_ptr<engine::Texture2D> wall;
    std::array<std::shared_ptr<const engine::audio::AudioClip>, kSoundEffectCount> sounds;
};

StudioLook LoadStudioLook(const std::filesystem::path& assetsDir);
