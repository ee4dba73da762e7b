/*
 * Drives a painting run from preparation to result. ReInitializeGame or PlayingOwnSong clears the
 * last run through StartClean and loads the song, and GameStart sets time and music going. The
 * first GameDie pauses the run so that GameResume can continue it; a second one ends it through
 * GameFinish. The flags die and finish stop a death from being handled twice, while
 * alreadyDiedThisGame decides which of the two outcomes applies. Most of the steps call the music,
 * hint, progress and spawner objects without a null check, so those references must be set
 * beforehand.
 */
#include "gameplay/run/game_state_manager.h"

#include "content/library/painting_table.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/store/custom_user_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/ending/painting_animation_controler.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/run/analitics_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_analytics.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Kivomar::Framework {

namespace {

constexpr float kDeadResetTime = 0.5f;     // real seconds the die flag stays up
constexpr float kShowLoadingDelay = 0.1f;  // real seconds
constexpr float kCelebrationFade = 2.0f;   // real seconds

// Lowers the die flag after half a second, which lets GameDie accept a new death. It waits in real
// time, so a time scale of 0 does not hold it up.
engine::Routine DeadReset() {
    engine::Log("Tidemark: PLAYER DEAD RESET");
    co_await engine::WaitForSecondsRealtime{kDeadResetTime};
    GameStateManager::die = false;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GameStateManager::ResetRunFlags() {
    gameStarted = false;
    die = false;
    finish = false;
}

// isRestart is kept out of ResetRunFlags because it has its own life: OnRestart raises it and
// IfGameRestarted lowers it.
void GameStateManager::ResetStaticState() {
    ResetRunFlags();
    isRestart = false;
}

void GameStateManager::Awake() {
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::continue_game;
    missShotCather = engine().FindObjectOfType<MissShotCather>(true);
}

// Reports an event three ways: with full parameters through AnaliticsManager, by name alone to the
// run's own analytics if there is one, and to the log. The detail text reaches only the log.
void GameStateManager::LogEvent(AnaliticsManager::EventId eventId, const std::string& detail) {
    AnaliticsManager::LogEvent(eventId);
    const std::string eventName = AnaliticsManager::ConvertEnumToString(eventId);
    if (analytics != nullptr) analytics->LogEvent(eventName);
    engine::Log("LogEvent: " + eventName + detail);
}

// Before the song is set up: the last run's timeline must be gone before this one's arrives.
void GameStateManager::StartClean() {
    ResetRunState();
    StopAllCoroutines();  // the last run's dead reset would end this run's first death early
    if (rhytmizationManager) rhytmizationManager->StopWalk();
    alreadyDiedThisGame = false;
    songCompleted = false;
    endReason.clear();
    // A restart keeps the scene, and with it the last run's bar and ending words.
    if (progres) progres->ResetForRun();
    // Also stops an ending fade that is still running, which would otherwise bring the old words
    // back.
    HideEndingLine();
}

void GameStateManager::SetHomeButton(bool shown) {
    SetActive(homeButton, shown);
}

PaintingAnimationControler* GameStateManager::EndingAnimation() const {
    return engine().FindObjectOfType<PaintingAnimationControler>(true);
}

// Prepares a run of a catalogue song but does not start it; the music begins in GameStart.
void GameStateManager::ReInitializeGame(const SongData& songData) {
    engine::Log("Tidemark: GAME Initialize");
    StartClean();
    // Plays are counted only while the tutorial has not been completed.
    if (CustomUserData::TutorialCompleted() == 0) CustomUserData::AddPlayTimes();
    musicManager->UpdateSongDatas(musicManager->GetSongDataBySongTitle(songData.Name()), songData);
    // Must come before GameStart, whose Song_Start event reads the song's details from
    // GlobalInfos.
    UpdateAllInfos(songData);
    tutManager->ShTut();
    SetHomeButton(true);
}

void GameStateManager::UpdateAllInfos(const SongData& songData) {
    GlobalInfos::songId = songData.Id();
    GlobalInfos::level = songData.Level();
    GlobalInfos::songName = songData.Name();
    GlobalInfos::songType = songData.Type();
    GlobalInfos::unlockType = songData.UnlockCondition();
}

// The counterpart of ReInitializeGame for the player's own music. There is no catalogue entry to
// copy from, so GlobalInfos gets fixed values, and the play is not added to the count of plays.
void GameStateManager::PlayingOwnSong() {
    engine::Log("PLAYING OWN SONG - GAME STATE MANAGER");
    StartClean();
    musicManager->UpdateSongDataForPlayerLocalSong();
    tutManager->ShTut();
    SetHomeButton(true);
    GlobalInfos::songId = "Player_Song";
    GlobalInfos::level = 0;
    GlobalInfos::songName = "Player_Song";
    GlobalInfos::songType = SongType::LocalSong;
    GlobalInfos::unlockType = UnlockType::Ads;
}

void GameStateManager::GameStart() {
    gameStarted = true;
    engine().SetTimeScale(1);
    musicManager->StartMusic();
    HideLoading();
    LogEvent(AnaliticsManager::EventId::Song_Start,
             ", " + GlobalInfos::songId + ", " + GlobalInfos::artFileName);
    LogEvent(AnaliticsManager::EventId::Song_ActionPhase);
}

// Starts play with the death and result flags cleared, but unlike GameStart it sends no events and
// does not set gameStarted.
void GameStateManager::StartTutorial() {
    SetHomeButton(true);
    alreadyDiedThisGame = false;
    songCompleted = false;
    finish = false;
    die = false;
    HideLoading();
    engine().SetTimeScale(1);
    musicManager->StartMusic();
}

void GameStateManager::GameDie() {
    // A run that is already ending, or a second request for the death being handled (the miss
    // catcher and the splash overlays can both ask for the same miss), is not another death.
    if (finish || die) return;
    // Read before either branch changes alreadyDiedThisGame: the first death sets it, and
    // GameFinish clears it. Song_Fail below therefore reports "Yes" for the first death and "No"
    // for the second.
    GlobalInfos::ableToContinue = !alreadyDiedThisGame;
    engine::Log("Tidemark: GAME DIE");
    if (alreadyDiedThisGame) {
        GameFinish(false);
    } else {
        GlobalInfos::screenType = GlobalEnumInfos::ScreenType::continue_game;
        // From here until DeadReset or GameResume lowers the flag, further requests for this death
        // return at the top.
        die = true;
        tutManager->StopTime();
        rhytmizationManager->PauseSpawner();
        musicManager->PauseMusic();
        alreadyDiedThisGame = true;
    }
    StartCoroutine(DeadReset());
    LogEvent(AnaliticsManager::EventId::Song_Fail);
}

// Continues a run after its first death. alreadyDiedThisGame stays set, so the next death ends the
// run. Time is left at scale 0 with the touch hint prepared again.
void GameStateManager::GameResume() {
    engine::Log("Tidemark: GAME RESUME");
    if (missShotCather) missShotCather->RestarScalSplash();
    paintingDropsSpawner->ClearAllTheBalls();
    die = false;
    finish = false;
    HideLoading();
    rhytmizationManager->UnpauseSpawner();
    SetHomeButton(true);
    engine().SetTimeScale(0);
    tutManager->ShTut();
}

// Plays the result animations and clears the drops without setting finish or sending an event,
// unlike DalayedFinish.
void GameStateManager::ResultAfterFirstDie() {
    if (PaintingAnimationControler* ending = EndingAnimation())
        ending->StartAnimationOnFinishGame();
    progres->StarAnimatioTriger();
    progres->AnimateValueProgress();
    paintingDropsSpawner->ClearAllTheBalls();
    if (missShotCather) missShotCather->RestarScalSplash();
}

void GameStateManager::ResultAfterVideoStopped() {
    ResultAfterFirstDie();
    // Kept as a string besides being shown, until StartClean empties it for the next run.
    endReason = kVideoStoppedLine;
    ShowEndingLine("", kVideoStoppedLine);
}

// Ends the run, with `finished` true when the song was completed and false after a second death.
// Both cases go through DalayedFinish; only a completed song then fills the painting, sets
// progress to 100, shows the celebration and sends Song_End.
void GameStateManager::GameFinish(bool finished) {
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::result_game;
    GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::ResultSceneSuggestion;
    // Recorded before the progress bar saves the painting's completion, so that both land in
    // its one flush: a kill keeps the painting completed at 100, or neither.
    // A painting played again after its completion is not counted twice.
    const std::string& art = GlobalInfos::artFileName;
    if (finished && paintCanvasManager->CanPaint(art) && !CustomUserData::CheckIfArtCompleted(art))
        CustomUserData::AddCompletedArt(art);
    songCompleted = finished;
    DalayedFinish();
    if (!finished) return;
    paintCanvasManager->FillWholeImage();
    progres->SetProgressToComplete();
    GlobalInfos::progress = 100;
    ShowSparkyAnimations();
    LogEvent(AnaliticsManager::EventId::Song_End);
}

void GameStateManager::DalayedFinish() {
    // Raised first, so that a death requested during the steps below is ignored by GameDie.
    finish = true;
    alreadyDiedThisGame = false;
    ShowLoading();
    musicManager->PauseMusic();
    SetHomeButton(false);
    tutManager->PauseAndShowAds();
    paintingDropsSpawner->ClearAllTheBalls();
    if (PaintingAnimationControler* ending = EndingAnimation())
        ending->StartAnimationOnFinishGame();
    progres->StarAnimatioTriger();
    progres->AnimateValueProgress();
    LogEvent(AnaliticsManager::EventId::Song_Game_Result);
}

void GameStateManager::ShowSparkyAnimations() {
    ShowEndingLine(PaintingTitle(GlobalInfos::artFileName), kPaintingCompleteLine);
}

// Shows the title and line on the ending canvas, fading it in over two real seconds. Without the
// canvas nothing is shown; a missing text object only loses its own part.
void GameStateManager::ShowEndingLine(const std::string& title, const char* line) {
    if (!animCanvasGroup) return;
    if (celebrationTitle) celebrationTitle->text = title;
    if (endingLine) endingLine->text = line;
    animCanvasGroup->gameObject().SetActive(true);
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    // SetUpdate(true) runs the fade on unscaled time, so it also plays while the game's time
    // stands still.
    engine::tween::Fade(tweens, *animCanvasGroup, 1, kCelebrationFade).SetUpdate(true);
}

void GameStateManager::HideEndingLine() {
    if (!animCanvasGroup) return;
    // The fade has to go first, or its next update would raise the alpha again after it is set to
    // 0.
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(*animCanvasGroup);
    animCanvasGroup->SetAlpha(0);
    animCanvasGroup->gameObject().SetActive(false);
}

void GameStateManager::ShowLoading() {
    // The manager is passed as a parameter, not captured: the lambda is a temporary, and its
    // captures would be gone when the coroutine resumes after the wait. A parameter lives in the
    // coroutine's own frame.
    StartCoroutine([](GameStateManager& self) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{kShowLoadingDelay};
        self.HideLoading();
    }(*this));
}

void GameStateManager::HideLoading() {
    SetActive(loadingCanvas, false);
}

void GameStateManager::OnRestart() {
    SetActive(loadingCanvas, true);
    isRestart = true;
}

// Acts once per restart: the flag raised by OnRestart is cleared here, so later calls return at
// once until the next restart.
void GameStateManager::IfGameRestarted() {
    if (!isRestart) return;
    if (PaintingAnimationControler* ending = EndingAnimation())
        ending->RestartEndAnimationAfterResume();
    isRestart = false;
}

void GameStateManager::GoBackHome() {
    engine::Log("Tidemark: GAME HOME");
    // The run's deaths stay counted: the next run's preparation clears them. Cleared here, a run
    // that goes on (nobody took it home) would offer every death as a first one.
    auto* machine = HarborSDK::Bootstrap::GetService<CStateMachine>();
    // The state machine is asked first. The homeRequested event is the fallback, used when there
    // is no machine or when GoHome returns false.
    if (machine == nullptr || !machine->GoHome()) homeRequested.Invoke();
    SetHomeButton(false);
}

std::shared_ptr<engine::Sprite> GameStateManager::GetNextPictureToPaint() {
    return paintCanvasManager->GetNextPaintingTexture();
}

}  // namespace Kivomar::Framework
