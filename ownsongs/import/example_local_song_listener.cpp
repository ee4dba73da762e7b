/*
 * Imports a song on the worker thread, then plays it and steps through its onsets on the main
 * thread. OnLoaded replaces the clip, the onset times and the index musicTimeId together, and
 * FixedUpdate advances that index against the playing position. Awake has to run before OnLoaded,
 * which uses the audio source without a check.
 */
#include "ownsongs/import/example_local_song_listener.h"

#include "gameplay/audio/song_audio_output.h"
#include "ownsongs/import/song_file_import.h"
#include "ownsongs/menumusic/circle_visualisation.h"
#include "platform/engine/engine.h"

void ExampleLocalSongListener::Awake() {
    audioSource = std::make_unique<engine::audio::AudioSource>(
        engine().GetSubsystem<SongAudioOutput>().mixer());
    audioSource->SetPlayOnAwake(false);
}

void ExampleLocalSongListener::Import(const std::string& path) {
    engine::MainThreadQueue& mainThread = engine().mainThread();
    // The task holds this reference instead of a bare pointer, because the component may be gone
    // when the import ends. It is tested on the main thread before use.
    const engine::Ref<ExampleLocalSongListener> self(*this);
    engine().worker().Post([path, &mainThread, self] {
        ownsongs::ImportProgress progress;
        auto song = std::make_shared<engine::Result<ownsongs::ImportedSong>>(
            ownsongs::ImportSongFile(path, std::nullopt, progress));
        mainThread.Post([self, song] {
            if (self && self->isActiveAndEnabled() && *song)
                self->OnLoaded(song->value().clip, song->value().tracks);
        });
    });
}

void ExampleLocalSongListener::OnLoaded(
    std::shared_ptr<const engine::audio::AudioClip> clip,
    std::shared_ptr<const engine::analysis::AnalysisTracks> tracks) {
    // The frequency has to be read before the move below empties the pointer.
    if (clip) engine().GetSubsystem<SongAudioOutput>().PrepareFor(clip->frequency);
    audioSource->SetClip(std::move(clip));
    musicTimeId = 0;
    onsetTimes.clear();
    data = std::move(tracks);
    if (data) {
        for (const engine::analysis::Onset& onset : data->onsets)
            onsetTimes.push_back(onset.timestamp);
    }
    audioSource->Play();
}

void ExampleLocalSongListener::OnDisable() {
    if (audioSource) audioSource->Stop();
    onsetTimes.clear();
    musicTimeId = 0;
}

void ExampleLocalSongListener::FixedUpdate() {
    if (onsetTimes.empty() || musicTimeId >= static_cast<std::int32_t>(onsetTimes.size())) return;
    // One onset is handled per call. With onsets at 1.00 and 1.01 and the position at 1.02, the
    // first pulses now and the second on the next step.
    if (audioSource->time() < onsetTimes[static_cast<size_t>(musicTimeId)]) return;
    if (visualisation) visualisation->AnimateIn();
    ++musicTimeId;
}
