/*
 * Drives one song run and settles what follows it. Enter keeps the intent and the song,
 * OnSceneLoaded finds the game and starts it, and Execute polls it for a death or a finish. A
 * death pushes StateRevive, whose answer returns through Resume and leads to a video or to the
 * result; the video's code returns the same way and either resumes the game or ends the run.
 * ChangeResultState is the shared ending, which records stars, score and analytics before
 * StateResult takes over.
 */
#include "framework/states/state_play.h"

#include "core/catalogue/best_scores.h"
#include "core/catalogue/level_stars.h"
#include "core/catalogue/song_repository.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/store/custom_user_data.h"
#include "framework/states/state_ads.h"
#include "framework/states/state_result.h"
#include "framework/states/state_revive.h"
#include "framework/states/state_services.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_pause.h"
#include "platform/engine/engine.h"

namespace Kivomar::Framework {

// The reference holds the engine component, so the interface is reached by a cast each time; an
// empty reference gives null, which callers other than OnDie test for.
IGame* StatePlay::game() const {
    return dynamic_cast<IGame*>(game_.get());
}

void StatePlay::Enter(IntentPtr i) {
    SceneBaseState::Enter(i);
    // Kept beyond the start because Restart hands the same intent to Play again.
    intent_ = i;
    songData_ = i ? i->getObject<ISongData>(SONG_DATA) : nullptr;
    if (auto* analytics = EngagementAnalytics()) {
        // One of two start events is logged, chosen by the item source already in the analytics
        // context. The song goes into the context before either.
        if (analytics->Context().ItemSource == "Suggestion") {
            if (songData_) analytics->UpdateContext(*songData_);
            analytics->LogEventSongSuggestShow();
        }
        if (songData_) analytics->UpdateContext(*songData_);
        analytics->LogEventSongAp();
    }
    // An entry without a song stores null here, so the later steps test the current song before
    // using it.
    RequiredUserData().SetCurrentSong(songData_);
}

void StatePlay::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneBaseState::OnSceneLoaded(scene, mode);
    engine::GameObject* holder = engine().Find(kGameObjectName);
    // Without the holder no game is set, and Execute then returns at once on each call.
    if (holder == nullptr) return;
    auto* found = holder->GetComponentInChildren<IGame>();
    game_ = dynamic_cast<engine::Component*>(found);
    if (auto* pause = scene.FindObjectOfType<RunPause>(true))
        restart_.Bind(*pause, pause->restartRequested, *this, [this] { Restart(); });
    if (IGame* running = game()) running->Play(intent_);
}

void StatePlay::Restart() {
    // The run's scene stays: the game prepares the song afresh, as for a new run.
    if (IGame* running = game()) running->Play(intent_);
}

void StatePlay::Execute() {
    IGame* running = game();
    if (running == nullptr) return;
    // Death is tested first, so a game that reports both in the same frame gets the continue offer
    // and not the result.
    if (running->IsDie()) {
        OnDie();
    } else if (running->IsFinish()) {
        ChangeResultState();
    }
}

void StatePlay::OnDie() {
    // Dereferenced without a test: Execute calls this only when game() is not null.
    IGame& running = *game();
    const SongPerformance perf = running.GetPerformance();
    if (auto* analytics = EngagementAnalytics()) {
        if (const SongPtr& song = RequiredUserData().CurrentSong()) analytics->UpdateContext(*song);
        analytics->UpdateContext(perf).LogEventSongFailed();
    }
    // The game stays paused under the offer and the video; the success code in Resume sets it
    // going again.
    running.Pause();
    StateMachine->Push<StateRevive>();
}

void StatePlay::ChangeResultState() {
    IGame* running = game();
    const SongPerformance perf = running != nullptr ? running->GetPerformance() : SongPerformance{};
    const SongPtr song = RequiredUserData().CurrentSong();
    if (song) RecordStars(song, perf.Stars);
    if (auto* analytics = EngagementAnalytics()) {
        if (song) analytics->UpdateContext(*song);
        // Only a progress of exactly 100 logs the end of the song, while the result event is
        // logged for any progress.
        if (perf.Progress == 100) analytics->LogEventSongEnd();
        analytics->UpdateContext(perf).LogEventSongResult();
    }
    auto result = std::make_shared<StateIntentData>();
    // The intent gets its own copy of the performance, so the result state does not depend on the
    // game, which this state lets go of in Exit.
    result->putData(SONG_PERF, std::make_shared<SongPerformance>(perf));
    if (song) {
        result->putData(IntentKeys::RUN_SCORE, std::make_shared<ScoreRecord>(RecordBestScore(
                                                   song->Id(), GlobalInfos::score)));
    }
    StateMachine->ChangeState<StateResult>(result);
}

void StatePlay::RecordStars(const SongPtr& song, std::int32_t stars) {
    auto* catalogue = HarborSDK::Bootstrap::GetService<ISongRepository>();
    if (catalogue == nullptr) return;
    const std::int32_t gained = RecordBestStars(*catalogue, song, stars);
    // With 3 stars and a gain of 2, the star total grows by 2 and the three-star count by 1. With
    // a gain of 0 neither changes, so repeating a result that gains nothing does not count the
    // song again.
    if (gained <= 0) return;
    CustomUserData::AddStarsNumber(gained);
    if (stars == 3) CustomUserData::AddSongWith3StarsNumber(1);
}

void StatePlay::Resume(IntentPtr result) {
    // A pop that brings no intent carries no decision about the run, so nothing changes.
    if (!result) return;
    switch (result->Code) {
        case ResultCodes::REVIVE_QUIT:
            // Runs before the manager is told, so the performance and score are read before its
            // own ending steps.
            ChangeResultState();
            if (auto* run = engine().FindObjectOfType<GameStateManager>())
                run->ResultAfterFirstDie();
            return;
        case ResultCodes::REVIVE_CONTINUE: {
            // StateAds copies these three values into the ad context before it shows the video.
            auto intent = std::make_shared<StateIntentData>();
            intent->putData(SONG_DATA, songData_);
            intent->putData(IntentKeys::CONTEXT_SCREEN, IntentKeys::SCREEN_CONTINUE);
            intent->putData(IntentKeys::CONTEXT_TYPE, IntentKeys::TYPE_CONTINUE);
            StateMachine->Push<StateAds>(intent);
            return;
        }
        case ResultCodes::CODE_ADS_FAILED:
            // A video that stopped short ends the run as a decline does: the painting's
            // progress is saved and the ending takes the run's screen away.
            ChangeResultState();
            if (auto* run = engine().FindObjectOfType<GameStateManager>())
                run->ResultAfterVideoStopped();
            return;
        case ResultCodes::CODE_ADS_SUCCESS:
            if (IGame* running = game()) running->Resume();
            return;
        default:
            return;
    }
}

void StatePlay::Exit() {
    restart_.Unbind();
    SceneBaseState::Exit();
    // From here game() gives null. The intent and song stay until the next Enter overwrites them.
    game_ = nullptr;
}

}  // namespace Kivomar::Framework
