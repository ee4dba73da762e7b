#pragma once
// The audio of a built-in song for the menu: decoded on the engine's worker, or, while a run or
// the menu still holds the song's clip, that clip at the next main-thread drain. The answer is
// null for audio that cannot be decoded (logged).

#include "content/library/songs_data.h"
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class Engine;
}

namespace ownsongs {

using ClipReady = std::function<void(std::shared_ptr<const engine::audio::AudioClip>)>;

void WithSongClip(engine::Engine& engine, const std::shared_ptr<SongsData>& song,
                  const std::filesystem::path& audioFile, ClipReady ready);

}  // namespace ownsongs
