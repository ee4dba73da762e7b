#pragma once
// The game scene's IGame: the play state drives the song run through it, and it forwards to
// the run controller. A run's performance counts its stars from the progress bar's table of
// thresholds, but gives the first star already at the first threshold itself (the bar shows it
// only above it).

#include "core/catalogue/igame.h"
#include "core/catalogue/song_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/result.h"

#include <memory>
#include <string>

class MusicManager;
class ProgresBar;
struct ContentLibrary;

namespace Kivomar::Framework {

class GameStateManager;

class KivoGameFrameworkListener : public engine::Component, public IGame {
  public:
    // Scene settings.
    engine::Ref<GameStateManager> gameStateManager;
    engine::Ref<MusicManager> musicManager;
    engine::Ref<ProgresBar> progres;
    // Where a catalogue song's audio and tracks come from (set by the scene).
    std::shared_ptr<ContentLibrary> library;
    // The song of the current run, from the intent; null for the player's own song.
    std::shared_ptr<SongData> songData;
    // Why the last Play could not prepare its song (logged once): the run then stays idle, or,
    // when its audio turned out undecodable behind the touch hint, without sound. Empty while
    // none failed.
    std::string preparationError;

    bool IsFinish() const override;
    bool IsDie() const override;
    void Play(IntentPtr data) override;
    void PlayTutorial() override;
    void Pause() override;
    void Resume() override;
    void Quit() override;
    SongPerformance GetPerformance() override;

    // 0 below the first threshold, 1 from it on, 2 and 3 above the second and the third;
    // compared in single precision.
    static std::int32_t StarsFor(float completion);

  private:
    void PlayCatalogueSong(const SongData& song);
    void SongDecoded(const engine::Result<bool>& decoded);

    unsigned plays_ = 0;  // a decode finished for an earlier Play is not this run's
};

}  // namespace Kivomar::Framework
