/*
 * Connects the result screen's events to going home, previewing, restarting and starting a song,
 * and remembers the song of the finished run. That song is taken from the user data on entry,
 * because the current song there can change while the screen is up. BindController needs the
 * loaded scene, and Exit undoes its bindings.
 */
#include "framework/states/state_result.h"

#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_home.h"
#include "framework/states/state_services.h"
#include "framework/ui/result_screen_controller.h"

namespace Kivomar::Framework {

void StateResult::Enter(IntentPtr i) {
    StateSongList::Enter(std::move(i));
    played_ = RequiredUserData().CurrentSong();
}

void StateResult::Restart() {
    // A copy: starting the song leaves this state, which lets go of `played_`.
    if (const SongPtr song = played_) StartGame(song);
}

void StateResult::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneBaseState::OnSceneLoaded(scene, mode);
    BindController();
}

void StateResult::BindController() {
    m_controller =
        m_scene != nullptr ? m_scene->FindObjectOfType<ResultScreenController>() : nullptr;
    if (!m_controller) return;
    ResultScreenController& screen = *m_controller;
    homeClick_.Bind(screen, screen.OnHomeClick, *this, [this] { GoHome(); });
    previewClick_.Bind(screen, screen.OnPreviewClick, *this,
                       [this](SongPtr song) { Preview(std::move(song)); });
    // The restart event brings no song, so the remembered one is used; the start event below
    // passes its own.
    restart_.Bind(screen, screen.OnRestart, *this, [this] { Restart(); });
    startGame_.Bind(screen, screen.OnStartGame, *this,
                    [this](const SongPtr& song) { StartGame(song); });
}

void StateResult::Exit() {
    homeClick_.Unbind();
    previewClick_.Unbind();
    restart_.Unbind();
    startGame_.Unbind();
    m_controller = nullptr;
    // After this a Restart finds no song and does nothing, until the next Enter sets one.
    played_.reset();
    StateSongList::Exit();
}

void StateResult::GoHome() {
    StateMachine->ChangeState<StateHome>();
}

}  // namespace Kivomar::Framework
