/*
 * Carries the play state's calls to the run controller and the music, and reports the run's result
 * back. A catalogue song passes two stages: it is prepared at once, then its audio is decoded and
 * a callback tells the music manager it is ready. A failure at either stage ends in
 * preparationError.
 */
#include "gameplay/run/kivo_game_framework_listener.h"

#include "core/catalogue/song_preparation.h"
#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/intent_keys.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Kivomar::Framework {

bool KivoGameFrameworkListener::IsFinish() const {
    return GameStateManager::finish;
}

bool KivoGameFrameworkListener::IsDie() const {
    return GameStateManager::die;
}

void KivoGameFrameworkListener::Play(IntentPtr data) {
    engine::Log("GAME PLAY START________");
    // A null intent leaves songData from the previous Play in place, while an intent whose song is
    // not a SongData clears it.
    if (data) {
        songData =
            std::dynamic_pointer_cast<SongData>(data->getObject<ISongData>(IntentKeys::SONG_DATA));
    }
    preparationError.clear();
    // The imported song plays only where it was asked for (the own-song entry, or a dropped file
    // with no song of its own); a catalogue song started after an own song's run is that song.
    if (songData && songData->UnlockCondition() != UnlockType::YourSong)
        GlobalInfos::PlayerLocalSong = false;
    // Tested before songData because an own-song intent may carry a song too.
    if (GlobalInfos::PlayerLocalSong) {
        gameStateManager->PlayingOwnSong();
    } else if (songData) {
        PlayCatalogueSong(*songData);
    } else {
        engine::LogError("the play state gave no catalogue song to play: the run stays idle");
    }
    // An own song may come without song data and then has no level to record. A catalogue song's
    // level is recorded even when its preparation failed.
    if (!songData) return;
    if (auto* userData = HarborSDK::Bootstrap::GetService<UserData>())
        userData->SetCurrentLevel(songData->Level());
}

void KivoGameFrameworkListener::PlayCatalogueSong(const SongData& song) {
    assert(library && "the game scene gives its listener the content library");
    // Preparation comes before ReInitializeGame, so a song that fails here leaves the controller
    // untouched.
    auto prepared = PrepareSong(*library, song);
    if (!prepared) {
        preparationError = prepared.error();
        return;
    }
    gameStateManager->ReInitializeGame(song);
    // Numbers this play for the callback: if play 1 is still decoding when another catalogue song
    // becomes play 2, the late result carries 1 and is dropped.
    const unsigned play = ++plays_;
    // The callback may outlive this component, so it holds a Ref and tests it before use.
    engine::Ref<KivoGameFrameworkListener> self(*this);
    DecodeSongAudio(engine(), *library, song, prepared.value(),
                    [self, play](const engine::Result<bool>& decoded) {
                        if (self && self->plays_ == play) self->SongDecoded(decoded);
                    });
}

void KivoGameFrameworkListener::SongDecoded(const engine::Result<bool>& decoded) {
    if (!decoded) {
        preparationError = decoded.error();
        return;
    }
    musicManager->SongAudioReady();
}

void KivoGameFrameworkListener::PlayTutorial() {
    gameStateManager->StartTutorial();
}

void KivoGameFrameworkListener::Pause() {
    engine::Log("________PAUSE________");
    musicManager->PauseMusic();
}

void KivoGameFrameworkListener::Resume() {
    engine::Log("RESUME");
    gameStateManager->GameResume();
}

void KivoGameFrameworkListener::Quit() {
    engine::Log("QUIT");
}

// Later tests overwrite earlier ones, so the thresholds must ascend. A completion exactly on the
// second threshold still earns one star.
std::int32_t KivoGameFrameworkListener::StarsFor(float completion) {
    const auto& thresholds = ProgresBar::kStarThresholds;
    std::int32_t stars = 0;
    if (completion >= static_cast<float>(thresholds[0])) stars = 1;
    if (completion > static_cast<float>(thresholds[1])) stars = 2;
    if (completion > static_cast<float>(thresholds[2])) stars = 3;
    return stars;
}

SongPerformance KivoGameFrameworkListener::GetPerformance() {
    const float p = progres->GetSongComplitionPercentage();
    SongPerformance perf;
    // The completion is a fraction and the cast drops decimals: 0.5 of an income of 25 scores 12.
    perf.Score = static_cast<std::int32_t>(p * static_cast<float>(GlobalInfos::currentIncomeValue));
    perf.Reward = SongReward{};
    perf.FailedReason = SongFailedReason{};
    perf.Stars = StarsFor(p);
    // Whole percent reached. 100 means a completed song to the play state: a death ends the
    // run short of it, even when the last note was already on its way.
    const auto reached = static_cast<std::int32_t>(100 * p);
    const bool completed = gameStateManager && gameStateManager->songCompleted;
    // With p at 1.0 an unfinished run reports 99; a completed song reports 100 even with p at 0.5.
    perf.Progress = completed ? 100 : std::min(reached, 99);
    for (std::int32_t star = 1; star <= perf.Stars; ++star)
        engine::Log(std::to_string(star));
    return perf;
}

}  // namespace Kivomar::Framework
