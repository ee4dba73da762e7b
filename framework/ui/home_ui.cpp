/*
 * Fills the song list at start and passes the screen's presses on as events, logging the song's
 * engagement event first where there is one. Start sets the list's callbacks before the first
 * ShowSong; later catalogue loads reach the same list through OnRefreshSongList. A row's play
 * control and StartGame both end in OnSongItemClick, so a subscriber handles the two alike.
 */
#include "framework/ui/home_ui.h"

#include "core/catalogue/song_repository.h"
#include "core/registry/bootstrap.h"
#include "framework/ui/screen_engagement.h"
#include "framework/ui/song_info_ui.h"
#include "framework/ui/song_list.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/game_object.h"

using Kivomar::Framework::ISongRepository;
using Kivomar::Framework::SongPtr;
using Kivomar::HarborSDK::Bootstrap;

void HomeUI::Start() {
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::home;
    GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::SongList;
    if (auto* analytics = screen_engagement::Engagement())
        analytics->UpdateContext(Kivomar::Framework::SongSource::SongList);
    m_UserData = Bootstrap::GetService<Kivomar::Framework::IUserData>();
    ISongRepository* catalogue = Bootstrap::GetService<ISongRepository>();
    // m_UserData is already set by now, so StartGame still finds the current song when there is no
    // catalogue.
    if (catalogue == nullptr) return;
    catalogue->OnRefreshSongList().Subscribe(
        *this, [this](const Kivomar::Framework::SongList& songs) { OnRefreshSongList(songs); });
    SongList* list = m_SongList.get();
    if (list == nullptr) return;
    // The list keeps these callbacks, so they test the reference on each press instead of relying
    // on the screen still being there.
    const engine::Ref<HomeUI> self(this);
    list->onPlayClick = [self](SongPtr song) {
        if (self) self->OnItemClick(std::move(song));
    };
    list->onPreviewClick = [self](SongPtr song) {
        if (self) self->OnItemPreviewClick(std::move(song));
    };
    list->ShowSong(catalogue->GetEntities());
}

void HomeUI::OnRefreshSongList(const Kivomar::Framework::SongList& songs) {
    if (m_SongList) m_SongList->ShowSong(songs);
}

void HomeUI::OnItemClick(SongPtr song) {
    if (auto* analytics = screen_engagement::EngagementFor(song)) analytics->LogEventSongStart();
    // The song is moved away here, so the logging has to come before.
    OnSongItemClick.Invoke(std::move(song));
}

void HomeUI::OnItemPreviewClick(SongPtr song) {
    if (auto* analytics = screen_engagement::EngagementFor(song)) analytics->LogEventSongPreview();
    OnPreviewClick.Invoke(std::move(song));
}

void HomeUI::StartGame() {
    // Without user data the song is null: nothing is logged, but the event still goes out, so
    // subscribers must accept a null song.
    SongPtr song = m_UserData != nullptr ? m_UserData->CurrentSong() : nullptr;
    if (auto* analytics = screen_engagement::EngagementFor(song)) analytics->LogEventSongClick();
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
