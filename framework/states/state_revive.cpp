/*
 * Offers to continue after a death and returns the player's answer as the Code of the popped
 * intent. The handlers are bound once the scene has loaded, and StatePlay::Resume acts on the code
 * they send.
 */
#include "framework/states/state_revive.h"

#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_services.h"
#include "framework/ui/revive_controller.h"

namespace Kivomar::Framework {

namespace {

// Carries nothing but the code, since StatePlay still holds the song and the game.
IntentPtr Coded(std::int32_t code) {
    auto intent = std::make_shared<StateIntentData>();
    intent->Code = code;
    return intent;
}

}  // namespace

void StateRevive::Enter(IntentPtr i) {
    SceneBaseState::Enter(std::move(i));
    // Set on entry, before the player answers, so the source is changed even when the offer is
    // declined.
    if (auto* analytics = EngagementAnalytics()) analytics->UpdateContext(SongSource::Replay);
}

void StateRevive::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneBaseState::OnSceneLoaded(scene, mode);
    m_controller = scene.FindObjectOfType<ReviveController>();
    if (!m_controller) return;
    continueClick_.Bind(*m_controller, m_controller->OnContinueClick, *this,
                        [this] { Continue(); });
    quitClick_.Bind(*m_controller, m_controller->OnQuitClick, *this, [this] { Quit(); });
}

void StateRevive::Exit() {
    continueClick_.Unbind();
    quitClick_.Unbind();
    m_controller = nullptr;
    SceneBaseState::Exit();
}

void StateRevive::Continue() {
    StateMachine->Pop(Coded(REVIVE_CONTINUE));
}

void StateRevive::Quit() {
    StateMachine->Pop(Coded(REVIVE_QUIT));
}

}  // namespace Kivomar::Framework
