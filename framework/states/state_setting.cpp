#include "framework/states/state_setting.h"

#include "core/catalogue/song_repository.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/store/custom_user_data.h"
#include "framework/states/state_home.h"
#include "framework/states/state_services.h"
#include "framework/ui/setting_controller.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/preferences.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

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

namespace {

// Stored values a reset keeps: the player's settings, and that the tutorial was played (the
// player has learnt the game; a reset is about what was earned).
std::vector<std::string> KeptThroughReset() {
    std::vector<std::string> kept(player_settings::kKeys.begin(), player_settings::kKeys.end());
    kept.push_back(CustomUserData::playTimes);
    return kept;
}

void Restore(const std::string& key, const engine::PreferenceValue& value) {
    std::visit(
        [&key](const auto& stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                engine::Preferences::SetInt(key, stored);
            } else if constexpr (std::is_same_v<T, float>) {
                engine::Preferences::SetFloat(key, stored);
            } else {
                engine::Preferences::SetString(key, stored);
            }
        },
        value);
}

}  // namespace

void StateSetting::ResetUserData() {
    const auto stored = engine::Preferences::AllKeys();
    IUserData& userData = RequiredUserData();
    const std::int32_t tutorialStep = userData.TutorialStep();
    userData.Reset();
    for (const std::string& key : KeptThroughReset()) {
        if (const auto kept = stored.find(key); kept != stored.end()) Restore(key, kept->second);
    }
    userData.SetTutorialStep(tutorialStep);
    userData.Save();
    // The catalogue's songs carry their best stars in memory: read them again from the store.
    if (auto* catalogue = HarborSDK::Bootstrap::GetService<ISongRepository>())
        (void)catalogue->FetchSongs();
    // The home screen beneath was built from the old progress (its lists, its gold, the
    // gallery's paying paintings): a new one is built from the reset store.
    StateMachine->ChangeState<StateHome>();
}

void StateSetting::Back() {
    StateMachine->Pop();
}

}  // namespace Kivomar::Framework
