/*
 * Turns the home screen's clicks into state changes: settings and preview are pushed on top of
 * home, while a song click starts the game. The handlers belong to the HomeUI present in the
 * scene, so BindController runs after the scene loads and again after a skin change. Both song
 * paths store the chosen song in the user data first, which is where the other states read the
 * current song.
 */
#include "framework/states/state_home.h"

#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_preview.h"
#include "framework/states/state_services.h"
#include "framework/states/state_setting.h"
#include "framework/ui/home_button.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/skin_loader.h"
#include "framework/ui/skin_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"

namespace Kivomar::Framework {

void StateHome::Awake() {
    // Subscribed once for the life of this state object and not dropped in Exit, so a home button
    // also works while another state is active.
    HomeButton::GoBackHomeRequested.Subscribe(*this, [this] {
        if (StateMachine) StateMachine->ChangeState<StateHome>();
    });
}

void StateHome::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneBaseState::OnSceneLoaded(scene, mode);
    BindController();
}

void StateHome::BindController() {
    m_homeUI = m_scene != nullptr ? m_scene->FindObjectOfType<HomeUI>() : nullptr;
    if (!m_homeUI) {
        // With no screen to bind to, the handlers of an earlier one are detached too, so none
        // outlives the screen it was made for.
        UnbindController();
        return;
    }
    HomeUI& screen = *m_homeUI;
    songItemClick_.Bind(screen, screen.OnSongItemClick, *this,
                        [this](const SongPtr& song) { OnSongItemClick(song); });
    previewClick_.Bind(screen, screen.OnPreviewClick, *this,
                       [this](SongPtr song) { OnSongPreviewClick(std::move(song)); });
    settingClick_.Bind(screen, screen.OnSettingClick, *this, [this] { OnSettingClick(); });
    nextSkinClick_.Bind(screen, screen.OnNextSkinClick, *this, [this] { NextSkin(); });
}

void StateHome::UnbindController() {
    songItemClick_.Unbind();
    previewClick_.Unbind();
    settingClick_.Unbind();
    nextSkinClick_.Unbind();
}

void StateHome::Exit() {
    UnbindController();
    m_homeUI = nullptr;
    StateSongList::Exit();
}

void StateHome::OnSettingClick() {
    StateMachine->Push<StateSetting>();
}

void StateHome::OnSongPreviewClick(SongPtr song) {
    RequiredUserData().SetCurrentSong(std::move(song));
    StateMachine->Push<StatePreview>();
}

void StateHome::OnSongItemClick(const SongPtr& song) {
    GlobalInfos::PlayerLocalSong = false;
    RequiredUserData().SetCurrentSong(song);
    StartGame(song);
}

void StateHome::NextSkin() {
    auto* skins = HarborSDK::Bootstrap::GetService<SkinManager>();
    if (skins != nullptr) skins->NextSkin();
    if (auto* loader = engine().FindObjectOfType<SkinLoader>()) loader->Reload();
    // Has to follow the reload: bound earlier, the handlers would sit on the screen that the
    // reload replaces.
    BindController();
    IUserData& userData = RequiredUserData();
    // Without a skin manager the stored skin stays as it was, though the user data is still saved.
    if (skins != nullptr) userData.SetSkin(skins->m_Skin);
    userData.Save();
}

}  // namespace Kivomar::Framework
