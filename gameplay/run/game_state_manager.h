#pragma once
// The song run controller: prepares a run (catalogue song or own song), starts it at the first
// touch, handles deaths (the first waits for the framework's continue decision, the second ends
// the run), resumes after a continue and finishes the run. Its static flags are what the
// framework's play state and the touch hint poll every frame.

#include "core/catalogue/song_data.h"
#include "gameplay/run/analitics_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

#include <functional>
#include <memory>
#include <string>

class MusicManager;
class PaintingDropsSpawner;
class RhytmizationManager;
class PaintOnCanvas;
class ProgresBar;
class MissShotCather;
class TutManager;
class PaintingAnimationControler;
class RunAnalytics;

namespace engine {
struct Sprite;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Kivomar::Framework {

class GameStateManager : public engine::Component {
  public:
    // Process-wide run flags.
    static inline bool gameStarted = false;
    static inline bool die = false;
    static inline bool finish = false;
    static inline bool isRestart = false;
    // What a prepared run starts with: not started, no death, not finished. A restart from the
    // result screen keeps isRestart for the run it prepares.
    static void ResetRunFlags();
    // Tests: the flags of a fresh process.
    static void ResetStaticState();

    bool alreadyDiedThisGame = false;
    // The run played the song to its end (set at its finish, cleared at the next preparation).
    bool songCompleted = false;
    // Why the run ended, when the player did not choose it (the result screen says it); empty
    // otherwise. Cleared at the next preparation.
    std::string endReason;
    engine::Ref<MusicManager> musicManager;
    engine::Ref<PaintingDropsSpawner> paintingDropsSpawner;
    engine::Ref<RhytmizationManager> rhytmizationManager;
    engine::Ref<PaintOnCanvas> paintCanvasManager;
    engine::Ref<ProgresBar> progres;
    engine::Ref<MissShotCather> missShotCather;
    engine::Ref<engine::GameObject> progresBar;
    engine::Ref<engine::GameObject> loadingCanvas;
    engine::Ref<engine::GameObject> homeButton;
    engine::Ref<TutManager> tutManager;
    std::function<void()> songEnded;
    engine::Ref<engine::ui::CanvasGroup> animCanvasGroup;
    // The ending's words above the result, inside animCanvasGroup: the finished painting's name
    // over where it went, or why the run ended.
    engine::Ref<engine::ui::Text> celebrationTitle;
    engine::Ref<engine::ui::Text> endingLine;
    static constexpr const char* kPaintingCompleteLine = "Added to your gallery";
    static constexpr const char* kVideoStoppedLine =
        "The video stopped before its end: no continue";
    // Watches the game-side events when set (the flow's run report, tests).
    RunAnalytics* analytics = nullptr;
    // Raised by GoBackHome when no state machine takes the player home (a run without the
    // screen flow).
    engine::Event<> homeRequested;

    void Awake() override;

    void ReInitializeGame(const SongData& songData);
    void PlayingOwnSong();
    void StartTutorial();
    void GameStart();
    void GameDie();
    void GameResume();
    void ResultAfterFirstDie();
    // The continue's video ended without its reward (closed early, or it failed): the run ends
    // as a declined continue does, and the ending says why.
    void ResultAfterVideoStopped();
    void GameFinish(bool finished);
    void DalayedFinish();
    void ShowSparkyAnimations();
    void OnRestart();
    void IfGameRestarted();
    void GoBackHome();
    void ShowLoading();
    void HideLoading();
    std::shared_ptr<engine::Sprite> GetNextPictureToPaint();

  private:
    void UpdateAllInfos(const SongData& songData);
    void StartClean();
    void SetHomeButton(bool shown);
    void ShowEndingLine(const std::string& title, const char* line);
    void HideEndingLine();
    void LogEvent(AnaliticsManager::EventId eventId, const std::string& detail = {});
    PaintingAnimationControler* EndingAnimation() const;
};

}  // namespace Kivomar::Framework
