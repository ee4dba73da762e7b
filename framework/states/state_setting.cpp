#include "framework/states/state_setting.h"

#include "framework/statemachine/cstate_machine.h"
#include "framework/states/state_services.h"
#include "framework/ui/setting_controller.h"

namespace Kivomar::Framework {

void StateSetting::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneBaseState::OnSceneLoaded(scene, mode);
    m_settingController = scene.FindObjectOfType<SettingController>();
    if (!m_settingController) return;
    SettingController& screen = *m_settingController;
    resetClick_.Bind(screen, screen.OnResetClick, *this, [this] { ResetUserData(); });
    backClick_.Bind(screen, screen.OnBackClick, *this, [this] { Back(); });
}

void StateSetting::Exit() {
    resetClick_.Unbind();
    backClick_.Unbind();
    m_settingController = nullptr;
    SceneBaseState::Exit();
}

void StateSetting::ResetUserData() {
    IUserData& userData = RequiredUserData();
    userData.Reset();
    userData.Save();
    Back();
}

void StateSetting::Back() {
    StateMachine->Pop();
}

}  // namespace Kivomar::Framework
