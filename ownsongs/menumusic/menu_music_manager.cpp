/*
 * Start narrows the scene's songs to the unlocked ones and launches PlayMusic, a coroutine that
 * loops through stop, gap, pick, decode, play and wait. Awake has to make the source first,
 * because the loop uses it at once.
 */
#include "ownsongs/menumusic/menu_music_manager.h"

#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/store/custom_user_data.h"
#include "gameplay/audio/song_audio_output.h"
#include "ownsongs/menumusic/menu_song_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

using engine::audio::AudioClip;

void MenuMusicManager::Awake() {
    source = std::make_unique<engine::audio::AudioSource>(
        engine().GetSubsystem<SongAudioOutput>().mixer());
    source->SetPlayOnAwake(false);
}

void MenuMusicManager::Start() {
    const std::string unlocked = CustomUserData::GetAllSavedSongs();
    engine::Log("ALL SONGS: " + unlocked);
    for (const auto& song : clipsData) {
        if (unlocked.find(song->title) != std::string::npos) unlockedClips.push_back(song);
    }
    auto* user = Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::Framework::UserData>();
    // The setting is read once, at the start, and a missing user-data service counts as music on.
    if (user != nullptr && !user->IsMusicOn()) return;
    StartCoroutine(PlayMusic());
}

engine::Routine MenuMusicManager::PlayMusic() {
    while (true) {
        source->Stop();
        co_await engine::WaitForSecondsRealtime{kGap};
        // Ends the routine for good: the list is filled only in Start, and there would be nothing
        // to index.
        if (unlockedClips.empty() || !audioFileOf) co_return;
        const auto& song =
            unlockedClips[static_cast<size_t>(engine::Random::Range(0, int(unlockedClips.size())))];
        // Shared with the answer, which may come after this routine has stopped.
        auto answer = std::make_shared<std::optional<std::shared_ptr<const AudioClip>>>();
        ownsongs::WithSongClip(
            engine(), song, audioFileOf(*song),
            [answer](const std::shared_ptr<const AudioClip>& clip) { *answer = clip; });
        // An empty optional means no answer yet, while one holding null means the decode failed,
        // so a failure also ends the wait.
        const engine::WaitUntil decoded{[answer] { return answer->has_value(); }};
        co_await decoded;
        const std::shared_ptr<const AudioClip> clip = **answer;
        if (!clip) continue;  // logged; another pick may play
        source->SetClip(clip);
        source->Play();
        // A 180 s clip is stopped after 180 s of real time; the gap and the next decode follow.
        co_await engine::WaitForSecondsRealtime{static_cast<float>(clip->Length())};
    }
}
