/*
 * Prepares a song for a run and keeps its audio in step with the rhythm driver's clock. One of the
 * two update methods comes first: it clears the canvas and the drops, chooses the painting, loads
 * the timestamps and leaves the source stopped at 0. StartMusic then starts the driver's track
 * and, one lead time later, the audio. musicStart separates the two phases, and pausing or
 * resuming has no effect until it is set.
 */
#include "gameplay/music_manager.h"

#include "content/library/songs_data.h"
#include "gameplay/content_reader.h"
#include "gameplay/game_state_manager.h"
#include "gameplay/global_infos.h"
#include "gameplay/paint_on_canvas.h"
#include "gameplay/painting_drops_spawner.h"
#include "gameplay/rhytmization_manager.h"
#include "gameplay/song_audio_output.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <algorithm>
#include <cassert>

// The source is made here because the other methods use it without a null check, so none of them
// may run before Awake.
void MusicManager::Awake() {
    delayedAudioSource = std::make_unique<engine::audio::AudioSource>(
        engine().GetSubsystem<SongAudioOutput>().mixer());
    delayedAudioSource->SetPlayOnAwake(false);
}

std::shared_ptr<engine::Sprite> MusicManager::ShowNextPainting() {
    std::shared_ptr<engine::Sprite> painting = gameStateManager->GetNextPictureToPaint();
    if (paintingImage) paintingImage->sprite = painting;
    // The sprite's name becomes the key under which the run's completion is saved. Without a
    // painting the earlier name stays.
    if (painting) GlobalInfos::artFileName = painting->name;
    return painting;
}

// The song must not be null: the assert guards only builds that keep asserts, and songsData is
// dereferenced right after.
void MusicManager::UpdateSongDatas(std::shared_ptr<SongsData> songData, const CatalogueSong&) {
    assert(songData && "UpdateSongDatas needs a song asset: songDatas must not be empty");
    songsData = std::move(songData);
    paintOnCanvas->ClearTheCanvas();
    paintingDropsSpawner->ClearAllTheBalls();
    songsData->texture = ShowNextPainting();
    if (contentReader) contentReader->GetNoteTimestamps(songsData->fileName);
    if (songsData->audioClip)
        engine().GetSubsystem<SongAudioOutput>().PrepareFor(songsData->audioClip->frequency);
    delayedAudioSource->SetClip(songsData->audioClip);
    delayedAudioSource->Stop();
    delayedAudioSource->SetTime(0);
    // Until the audio starts again, PauseMusic and UnpauseMusic return early, so they cannot play
    // the new clip too soon or apply the last song's paused position.
    musicStart = false;
    engine::Preferences::SetString("LastSong", songsData->title);
}

// Takes the same steps as UpdateSongDatas, but with the clip and rhythm data from GlobalInfos and
// without touching songsData or the LastSong preference. A missing clip is logged as length 0 and
// skips the output setup.
void MusicManager::UpdateSongDataForPlayerLocalSong() {
    engine::Log("MUSIC MANAGER LOCAL SONGS 0");
    paintOnCanvas->ClearTheCanvas();
    paintingDropsSpawner->ClearAllTheBalls();
    ShowNextPainting();
    engine::Log(std::string("GlobalInfos.playerSongRhythmData: ") +
                (GlobalInfos::playerSongRhythmData ? "analysis" : "none"));
    rhytmizationManager->UpdateTimeStampsForLocalSong(GlobalInfos::playerSongRhythmData);
    const double length = GlobalInfos::playerSongClip ? GlobalInfos::playerSongClip->Length() : 0.0;
    engine::Log("GlobalInfos.playerSongClip.length: " + std::to_string(length));
    if (GlobalInfos::playerSongClip) {
        engine().GetSubsystem<SongAudioOutput>().PrepareFor(GlobalInfos::playerSongClip->frequency);
    }
    delayedAudioSource->SetClip(GlobalInfos::playerSongClip);
    delayedAudioSource->Stop();
    delayedAudioSource->SetTime(0);
    musicStart = false;
    engine::Log("MUSIC MANAGER LOCAL SONGS 1");
}

// Falls back to the first song when no title matches, and the last match wins when titles repeat.
// The result is null only for an empty list, which UpdateSongDatas does not accept.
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

// The driver's clock gets a head start of kLeadTime over the audio. If the second wait ends with
// the clock 0.02 seconds past the lead time, the song starts at 0.02 and not at 0, so the two stay
// aligned; the max keeps the position from going below 0.
engine::Routine MusicManager::StartMusicRoutine() {
    co_await engine::WaitForSeconds{kClockStartDelay};
    rhytmizationManager->SetupSongTrack(songsData);
    co_await engine::WaitForSeconds{RhytmizationManager::kLeadTime};
    musicStart = true;
    delayedAudioSource->Play();
    // The waits end on whole frames, so the clock is already a little past the lead time.
    delayedAudioSource->SetTime(
        std::max(0.0f, rhytmizationManager->SongClock() - RhytmizationManager::kLeadTime));
}

void MusicManager::PauseMusic() {
    if (!musicStart) return;
    // A death comes from a trigger contact inside a fixed step, where the clock stops; the source
    // holds that position too, for a later pause (the hint's) reads it again.
    musicPausedTime = static_cast<float>(
        rhytmizationManager ? rhytmizationManager->SongPositionNow() : delayedAudioSource->time());
    delayedAudioSource->Pause();
    delayedAudioSource->SetTime(musicPausedTime);
}

// Goes back to the position PauseMusic stored, so the song continues from the driver's clock
// reading at the pause.
void MusicManager::UnpauseMusic() {
    if (!musicStart) return;
    delayedAudioSource->Play();
    delayedAudioSource->SetTime(musicPausedTime);
}

// Without a clip the length is 0, and callers that divide by it, as RunHud does, have to check.
float MusicManager::GetSongLength() const {
    const auto& clip = delayedAudioSource->clip();
    return clip ? static_cast<float>(clip->Length()) : 0.0f;
}

float MusicManager::GetCurrentSongTime() const {
    return static_cast<float>(delayedAudioSource->time());
}
