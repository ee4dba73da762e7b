#include "framework/states/state_setting.h"

#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_services.h"
#include "framework/ui/setting_controller.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/preferences.h"

#include <type_traits>
#include <variant>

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
    // The player's settings are not progress: they outlive the reset.
    const auto stored = engine::Preferences::AllKeys();
    IUserData& userData = RequiredUserData();
    userData.Reset();
    for (const char* key : player_settings::kKeys) {
        const auto kept = stored.find(key);
        if (kept == stored.end()) continue;
        std::visit(
            [key](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    engine::Preferences::SetInt(key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    engine::Preferences::SetFloat(key, value);
                } else {
                    engine::Preferences::SetString(key, value);
                }
            },
            kept->second);
    }
    userData.Save();
    Back();
}

void StateSetting::Back() {
    StateMachine->Pop();
}

}  // namespace Kivomar::Framework
