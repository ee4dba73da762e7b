/*
 * Gives a song's clip to `ready` through the main-thread queue, both when the clip is cached and
 * when the worker must decode it first.
 */
#include "ownsongs/menumusic/menu_song_clip.h"

#include "platform/audio/decoder.h"
#include "platform/engine/engine.h"

namespace ownsongs {

void WithSongClip(engine::Engine& engine, const std::shared_ptr<SongsData>& song,
                  const std::filesystem::path& audioFile, ClipReady ready) {
    engine::MainThreadQueue& mainThread = engine.mainThread();
    if (song->audioClip) {
        // Posted even though the clip is at hand, so `ready` does not run inside this call in
        // either case.
        mainThread.Post([clip = song->audioClip, ready = std::move(ready)] { ready(clip); });
        return;
    }
    // The worker only decodes; `song->audioClip` is written in the posted step, on the main
    // thread.
    engine.worker().Post([song, audioFile, ready = std::move(ready), &mainThread] {
        auto decoded = std::make_shared<engine::Result<engine::audio::AudioClip>>(
            engine::audio::DecodeFile(audioFile));
        mainThread.Post([song, decoded, ready] {
            if (!*decoded) {
                ready(nullptr);  // the decoder logged it
                return;
            }
            // A run may have decoded it meanwhile: one clip per song.
            if (!song->audioClip) {
                song->audioClip =
                    std::make_shared<const engine::audio::AudioClip>(std::move(*decoded).value());
            }
            ready(song->audioClip);
        });
    });
}

}  // namespace ownsongs
