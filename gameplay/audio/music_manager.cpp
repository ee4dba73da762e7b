/*
 * Prepares the painting, notes and audio of a run and starts its song. Awake must come first,
 * since it makes the source and clock used by the rest. One of the two update methods then clears
 * the last run and loads the new one, and StartMusic begins playback after its delays.
 * SongAudioReady puts in a clip that became available after the song was chosen.
 */
#include "gameplay/audio/music_manager.h"

#include "content/library/songs_data.h"
#include "gameplay/audio/song_audio_output.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/content_reader.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/settings/player_settings.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <cassert>

void MusicManager::Awake() {
    delayedAudioSource = std::make_unique<engine::audio::AudioSource>(
        engine().GetSubsystem<SongAudioOutput>().mixer());
    delayedAudioSource->SetPlayOnAwake(false);
    // The clock refers to the source, so the source must exist first and stay in place.
    songClock_ = std::make_unique<SongClock>(time(), *delayedAudioSource);
}

// Prepares the output for the clip's frequency before the source receives it. A null clip skips
// that step but still replaces the old one, so the last song cannot play on.
void MusicManager::UseClip(std::shared_ptr<const engine::audio::AudioClip> clip) {
    if (clip) engine().GetSubsystem<SongAudioOutput>().PrepareFor(clip->frequency);
    delayedAudioSource->SetClip(std::move(clip));
    delayedAudioSource->SetVolume(player_settings::MusicVolume());
    songClock_->ResetAudio();
}

std::shared_ptr<engine::Sprite> MusicManager::ShowNextPainting() {
    std::shared_ptr<engine::Sprite> painting = gameStateManager->GetNextPictureToPaint();
    if (paintingImage) paintingImage->sprite = painting;
    // Without a next painting the image is emptied, but the global keeps the earlier file name.
    if (painting) GlobalInfos::artFileName = painting->name;
    return painting;
}

void MusicManager::UpdateSongDatas(std::shared_ptr<SongsData> songData,
                                   const Kivomar::Framework::SongData&) {
    assert(songData && "UpdateSongDatas needs a song asset: songDatas must not be empty");
    songsData = std::move(songData);
    StopAllCoroutines();  // a start still under way belongs to the last run
    paintOnCanvas->ClearTheCanvas();
    paintingDropsSpawner->ClearAllTheBalls();
    songsData->texture = ShowNextPainting();
    if (contentReader) contentReader->GetNoteTimestamps(songsData->fileName);
    // The asset does not own its audio. If the clip is not loaded, lock gives null and the source
    // stays empty until SongAudioReady supplies it.
    UseClip(songsData->audioClip.lock());
    engine::Preferences::SetString("LastSong", songsData->title);
}

void MusicManager::SongAudioReady() {
    if (!songsData) return;
    std::shared_ptr<const engine::audio::AudioClip> clip = songsData->audioClip.lock();
    // The same clip is left alone, so a repeated call does not reset a song that is already
    // playing.
    if (delayedAudioSource->clip() == clip) return;
    // Read before UseClip, which resets the clock; a song already started is then started again
    // with the new clip.
    const bool started = songClock_->musicStart();
    UseClip(std::move(clip));
    if (started) songClock_->StartAudio();
}

void MusicManager::UpdateSongDataForPlayerLocalSong() {
    engine::Log("MUSIC MANAGER LOCAL SONGS 0");
    StopAllCoroutines();  // a start still under way belongs to the last run
    paintOnCanvas->ClearTheCanvas();
    paintingDropsSpawner->ClearAllTheBalls();
    ShowNextPainting();
    engine::Log(std::string("GlobalInfos.playerSongRhythmData: ") +
                (GlobalInfos::playerSongRhythmData ? "analysis" : "none"));
    rhytmizationManager->UpdateTimeStampsForLocalSong(GlobalInfos::playerSongRhythmData);
    // The length serves only the log, with 0 standing for no clip.
    const double length = GlobalInfos::playerSongClip ? GlobalInfos::playerSongClip->Length() : 0.0;
    engine::Log("GlobalInfos.playerSongClip.length: " + std::to_string(length));
    UseClip(GlobalInfos::playerSongClip);
    engine::Log("MUSIC MANAGER LOCAL SONGS 1");
}

// An unknown title falls back to the first song, and the last of several equal titles wins. With
// titles A, B, B, asking for B gives the third and C gives the first; null comes back only for an
// empty list.
std::shared_ptr<SongsData> MusicManager::GetSongDataBySongTitle(
    const std::string& songTitle) const {
    if (songDatas.empty()) return nullptr;
    std::shared_ptr<SongsData> result = songDatas.front();
    for (const auto& asset : songDatas) {
        if (asset->title == songTitle) result = asset;
    }
    return result;
}

void MusicManager::StartMusic() {
    StartCoroutine(StartMusicRoutine());
}

// Sound begins kClockStartDelay plus kLeadTime after the call, and the track is set up between the
// two waits, a full lead time ahead of the audio. The offset setting is in milliseconds and the
// clock takes seconds, so 150 becomes 0.15.
engine::Routine MusicManager::StartMusicRoutine() {
    co_await engine::WaitForSeconds{kClockStartDelay};
    // Read at each start, so a change in the settings holds from the next run.
    songClock_->SetAudioOffset(timing_offsets::AudioMs() / 1000.0);
    rhytmizationManager->SetupSongTrack(songsData);
    co_await engine::WaitForSeconds{SongClock::kLeadTime};
    songClock_->StartAudio();
}

void MusicManager::PauseMusic() {
    songClock_->PauseAudio();
}

void MusicManager::UnpauseMusic() {
    songClock_->ResumeAudio();
}

float MusicManager::GetSongLength() const {
    const auto& clip = delayedAudioSource->clip();
    return clip ? static_cast<float>(clip->Length()) : 0.0f;
}

// Taken from the source's own playback position, not from songClock_.
float MusicManager::GetCurrentSongTime() const {
    return static_cast<float>(delayedAudioSource->time());
}
