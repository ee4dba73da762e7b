#pragma once
// The home screen: fills the song list from the catalogue and reports the player's choices
// through its events. The home state decides what they lead to; the screen never changes state.
// Scene references are set by the scene builder before the scene starts.

#include "core/catalogue/song_data.h"
#include "core/catalogue/user_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

class SongInfoUI;
class SongList;

class HomeUI : public engine::Component {
  public:
    engine::Ref<SongInfoUI> songInfoUI;
    engine::Ref<SongList> m_SongList;
    engine::Event<> OnSettingClick;
    engine::Event<Kivomar::Framework::SongPtr> OnPreviewClick;
    engine::Event<Kivomar::Framework::SongPtr> OnSongItemClick;
    engine::Event<> OnNextSkinClick;
    Kivomar::Framework::IUserData* m_UserData = nullptr;  // found at start

    // Fills the list; the catalogue's later loads refill it while the screen lives.
    void Start() override;

    // The catalogue was loaded again.
    void OnRefreshSongList(const Kivomar::Framework::SongList& songs);
    // The list's play and preview controls.
    void OnItemClick(Kivomar::Framework::SongPtr song);
    void OnItemPreviewClick(Kivomar::Framework::SongPtr song);

    // Bound to controls of the screen.
    void StartGame();  // the user data's current song
    void showSongInfo(const Kivomar::Framework::SongPtr& song);
    void Show();
    void Hide();
    void UI_SettingClick();
    void NextSkin();
};
