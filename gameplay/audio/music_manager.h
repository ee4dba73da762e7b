#pragma once
// The song's audio in the game scene: prepares a run's song (analysis asset, painting, note
// timeline request, clip) and starts the audio one lead time after the song clock. It holds the
// song clock, which keeps the audio in step with the song time.

#include "core/catalogue/song_data.h"
#include "gameplay/audio/song_clock.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/graphics/sprite_renderer.h"

#include <memory>
#include <string>
#include <vector>

struct SongsData;
class RhytmizationManager;
class PaintOnCanvas;
class PaintingDropsSpawner;
class ContentReader;
namespace Kivomar::Framework {
class GameStateManager;
}

class MusicManager : public engine::Component {
  public:
    static constexpr float kClockStartDelay = 0.1f;  // from the run's start to the song time's

    engine::Ref<RhytmizationManager> rhytmizationManager;
    std::unique_ptr<engine::audio::AudioSource> delayedAudioSource;  // made in Awake
    std::shared_ptr<SongsData> songsData;
    std::vector<std::shared_ptr<SongsData>> songDatas;  // never empty
    engine::Ref<PaintOnCanvas> paintOnCanvas;
    engine::Ref<PaintingDropsSpawner> paintingDropsSpawner;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    engine::Ref<ContentReader> contentReader;
    engine::Ref<engine::SpriteRenderer> paintingImage;

    void Awake() override;

    // Made in Awake, on delayedAudioSource.
    SongClock& songClock() { return *songClock_; }
    const SongClock& songClock() const { return *songClock_; }
    // The audio's state under the names the song audio gives it.
    float musicPausedTime() const { return songClock_->musicPausedTime(); }
    bool musicStart() const { return songClock_->musicStart(); }

    void UpdateSongDatas(std::shared_ptr<SongsData> songData,
                         const Kivomar::Framework::SongData& catalogueSong);
    void UpdateSongDataForPlayerLocalSong();
    // The run's song asset has its audio now (decoded behind the touch hint): the source takes
    // it, and goes on at the song's time if the audio had started already.
    void SongAudioReady();
    std::shared_ptr<SongsData> GetSongDataBySongTitle(const std::string& songTitle) const;
    void StartMusic();
    void PauseMusic();
    void UnpauseMusic();
    float GetSongLength() const;
    float GetCurrentSongTime() const;
    int GetSongsDataLength() const { return static_cast<int>(songDatas.size()); }

  private:
    engine::Routine StartMusicRoutine();
    std::shared_ptr<engine::Sprite> ShowNextPainting();
    void UseClip(std::shared_ptr<const engine::audio::AudioClip> clip);

    std::unique_ptr<SongClock> songClock_;  // after the source, so it goes first
};
