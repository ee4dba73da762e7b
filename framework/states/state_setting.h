#pragma once
// The settings screen, pushed over the home state: back, or reset the stored progress and go to
// a home screen built afresh.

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

    // Deletes all stored progress, of every part of the game (the player's settings and the
    // played tutorial stay), and changes to a new home state.
    virtual void ResetUserData();
    virtual void Back();

  private:
    EventBinding<> resetClick_;
    EventBinding<> backClick_;
};

}  // namespace Kivomar::Framework
