#pragma once
// The continue offer after a first death, over the paused game: pops back to the play state
// with 1 (continue) or 2 (declined).

#include "core/statemachine/intent_keys.h"
#include "core/statemachine/scene_base_state.h"
#include "framework/states/event_binding.h"
#include "platform/engine/ref.h"

#include <cstdint>

class ReviveController;

namespace Kivomar::Framework {

class StateRevive : public SceneBaseState {
  public:
    static constexpr const char* SCREEN = IntentKeys::SCREEN_CONTINUE;
    static constexpr std::int32_t REVIVE_CONTINUE = ResultCodes::REVIVE_CONTINUE;
    static constexpr std::int32_t REVIVE_QUIT = ResultCodes::REVIVE_QUIT;

    engine::Ref<ReviveController> m_controller;

    void Enter(IntentPtr i) override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Exit() override;

    virtual void Continue();
    virtual void Quit();

  private:
    EventBinding<> continueClick_;
    EventBinding<> quitClick_;
};

}  // namespace Kivomar::Framework
