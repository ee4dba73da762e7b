#pragma once
// The home screen with the song list: play or preview a song, open the settings, switch the
// interface template. Any in-scene home button brings the machine here.

#include "core/catalogue/song_data.h"
#include "core/statemachine/intent_keys.h"
#include "framework/states/event_binding.h"
#include "framework/states/state_song_list.h"
#include "platform/engine/ref.h"

#include <string>

class HomeUI;

namespace Kivomar::Framework {

class StateHome : public StateSongList {
  public:
    engine::Ref<HomeUI> m_homeUI;

    std::string Screen() const override { return IntentKeys::SCREEN_HOME; }
    void Awake() override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Exit() override;

    // Binds the four callbacks of the scene's home screen; binding again leaves one each.
    virtual void BindController();

    void OnSettingClick();
    void OnSongPreviewClick(SongPtr song);
    void OnSongItemClick(const SongPtr& song);
    // The next interface template: the screen is rebuilt in it and bound again, and the
    // template's name is saved as the user's skin at once.
    void NextSkin();

  private:
    void UnbindController();

    EventBinding<SongPtr> songItemClick_;
    EventBinding<SongPtr> previewClick_;
    EventBinding<> settingClick_;
    EventBinding<> nextSkinClick_;
};

}  // namespace Kivomar::Framework
