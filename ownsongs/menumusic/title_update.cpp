/*
 * OnEnable shows the stored title and looks for the song that bears it; that song's clip comes
 * back through WithSongClip, and its arrival starts the delayed fade-in. Awake must come first,
 * since it makes the source the callback fills.
 */
#include "ownsongs/menumusic/title_update.h"

#include "gameplay/audio/song_audio_output.h"
#include "ownsongs/menumusic/menu_song_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"

void TitleUpdate::Awake() {
    if (!title) title = gameObject().GetComponent<engine::ui::Text>();
    audio = std::make_unique<engine::audio::AudioSource>(
        engine().GetSubsystem<SongAudioOutput>().mixer());
    audio->SetPlayOnAwake(false);
}

void TitleUpdate::OnEnable() {
    storedTitle_ = engine::Preferences::IsOpen() ? engine::Preferences::GetString(kLastSongKey)
                                                 : std::string();
    if (title) title->text = storedTitle_.empty() ? kTutorialTitle : storedTitle_;
    StartMusicInMenu();
}

void TitleUpdate::StartMusicInMenu() {
    engine::Log("CHECKING MUSIC: " + storedTitle_);
    for (const auto& song : songsData) {
        engine::Log("CURRENT MUSIC: " + song->title);
        if (song->title != storedTitle_ || !audioFileOf) continue;
        // The clip may arrive after this component is gone, so the callback holds a ref it can
        // test rather than a bare `this`.
        const engine::Ref<TitleUpdate> self(*this);
        ownsongs::WithSongClip(engine(), song, audioFileOf(*song),
                               [self](std::shared_ptr<const engine::audio::AudioClip> clip) {
                                   if (!self || !clip) return;
                                   self->audio->SetClip(std::move(clip));
                                   self->StartCoroutine(self->StartMusicDelayed());
                               });
    }
}

// The delay counts from the clip's arrival, so decoding time adds to it: a clip that arrives 1 s
// after enabling starts at 4 s and is at full volume at 9 s.
engine::Routine TitleUpdate::StartMusicDelayed() {
    co_await engine::WaitForSecondsRealtime{kMusicDelay};
    audio->Play();
    // The fade takes its start value from the source's own volume, so this has to be 0 before the
    // tween is made.
    audio->SetVolume(0);
    engine::audio::AudioSource& source = *audio;
    engine()
        .GetSubsystem<engine::tween::TweenManager>()
        .To<float>(
            *this, [&source] { return source.volume(); },
            [&source](float v) { source.SetVolume(v); }, 1.0f, kFadeIn)
        .SetUpdate(true);
}
