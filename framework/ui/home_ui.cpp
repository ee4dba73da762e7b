#include "framework/ui/home_ui.h"

#include "framework/ui/screen_analytics.h"
#include "framework/ui/song_info_ui.h"
#include "platform/engine/game_object.h"

using Kivomar::Framework::SongPtr;

void HomeUI::Start() {}

void HomeUI::OnDestroy() {}

void HomeUI::OnRefreshSongList(const Kivomar::Framework::SongList& songs) {
    (void)songs;
}

void HomeUI::OnItemClick(SongPtr song) {
    if (analytics != nullptr) analytics->LogSongEvent("song_start", song);
    OnSongItemClick.Invoke(std::move(song));
}

void HomeUI::OnItemPreviewClick(SongPtr song) {
    if (analytics != nullptr) analytics->LogSongEvent("song_preview", song);
    OnPreviewClick.Invoke(std::move(song));
}

void HomeUI::StartGame() {
    SongPtr song = m_UserData != nullptr ? m_UserData->CurrentSong() : nullptr;
    if (analytics != nullptr) analytics->LogSongEvent("song_click", song);
    OnSongItemClick.Invoke(std::move(song));
}

void HomeUI::showSongInfo(const SongPtr& song) {
    if (songInfoUI) songInfoUI->show(song);
}

void HomeUI::Show() {
    gameObject().SetActive(true);
}

void HomeUI::Hide() {
    gameObject().SetActive(false);
}

void HomeUI::UI_SettingClick() {
    OnSettingClick.Invoke();
}

void HomeUI::NextSkin() {
    OnNextSkinClick.Invoke();
}
