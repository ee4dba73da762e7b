#pragma once
// Steps through the tutorial screen until the user data counts the tutorial as completed, then
// goes home. The user data always counts it completed, so the start-up never comes here.

#include "core/statemachine/scene_base_state.h"
#include "framework/states/event_binding.h"
#include "platform/engine/ref.h"

class Tutorial;

namespace Kivomar::Framework {

class StateTutorial : public SceneBaseState {
  public:
    engine::Ref<Tutorial> m_tutorial;

    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Exit() override;

    // One step done: saved at once.
    virtual void Next();

  private:
    EventBinding<> next_;
};

}  // namespace Kivomar::Framework
