/*
 * Finds a song's clip by one of two routes, both ending in a main-thread post, so a caller there
 * gets `ready` after this call has returned. The song refers to its clip weakly, so the receiver
 * must hold the clip to keep it alive.
 */
#include "ownsongs/menumusic/menu_song_clip.h"

#include "platform/audio/decoder.h"
#include "platform/engine/engine.h"

namespace ownsongs {

void WithSongClip(engine::Engine& engine, const std::shared_ptr<SongsData>& song,
                  const std::filesystem::path& audioFile, ClipReady ready) {
    engine::MainThreadQueue& mainThread = engine.mainThread();
    if (auto clip = song->audioClip.lock()) {
        mainThread.Post([clip = std::move(clip), ready = std::move(ready)] { ready(clip); });
        return;
    }
    // The worker only decodes the file; `song->audioClip` is read and written on the main thread,
    // so it needs no lock.
    engine.worker().Post([song, audioFile, ready = std::move(ready), &mainThread] {
        auto decoded = std::make_shared<engine::Result<engine::audio::AudioClip>>(
            engine::audio::DecodeFile(audioFile));
        mainThread.Post([song, decoded, ready] {
            if (!*decoded) {
                ready(nullptr);  // the decoder logged it
                return;
            }
            // A run may have decoded it meanwhile: one clip per song.
            auto clip = song->audioClip.lock();
            if (!clip) {
                clip =
                    std::make_shared<const engine::audio::AudioClip>(std::move(*decoded).value());
                song->audioClip = clip;
            }
            ready(std::move(clip));
        });
    });
}

}  // namespace ownsongs
