#pragma once
// The settings screen, pushed over the home state: back, or reset every stored value and back.

#include "core/statemachine/scene_base_state.h"
#include "framework/states/event_binding.h"
#include "platform/engine/ref.h"

class SettingController;

namespace Kivomar::Framework {

class StateSetting : public SceneBaseState {
  public:
    engine::Ref<SettingController> m_settingController;

    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Exit() override;

    // Deletes all stored progress, of every part of the game, and goes back.
    virtual void ResetUserData();
    virtual void Back();

  private:
    EventBinding<> resetClick_;
    EventBinding<> backClick_;
};

}  // namespace Kivomar::Framework
