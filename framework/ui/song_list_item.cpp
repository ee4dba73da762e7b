/*
 * Binds a pooled row to a song and reports how the player meets it. UpdateContent sets the row's
 * look through setItemData and then logs impressions, at once on the result screen and after a
 * wait elsewhere. Update separately logs one long impression. A click is logged, stored as the
 * current song and then forwarded through the shared Context.
 */
#include "framework/ui/song_list_item.h"

#include "core/store/custom_user_data.h"
#include "framework/ui/screen_engagement.h"
#include "framework/ui/star_list.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/outline.h"

#include <string>

using Kivomar::Framework::ISongData;
using Kivomar::Framework::SongPtr;
using Kivomar::Framework::UnlockType;

namespace {

bool OnResultScreen() {
    return GlobalInfos::screenType == GlobalEnumInfos::ScreenType::result_game;
}

void SetShown(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (image) image->SetEnabled(shown);
}

}  // namespace

void SongListItem::setItemData(const SongPtr& song) {
    engine::Log("SetItemData");
    itemData = song;
    if (!song) return;
    // A Default song is unlocked without asking the store; any other is locked only if the store
    // says so.
    isLocked = song->UnlockCondition() != UnlockType::Default &&
               CustomUserData::CheckIfTheSongIsLocked(song->Name());
    if (nameText) nameText->text = song->Name();
    ShowLockIcons(isLocked);
    if (m_starList) m_starList->SetStar(song->Star());
    ShowOwnSongLook(song->Level() == 0);
}

void SongListItem::ShowLockIcons(bool locked) {
    SetShown(m_PlayIcon, !locked);
    SetShown(m_AdsIcon, locked);
}

// The catalogue's own-song entry is its level-0 song: no stars, the advertisement icon.
void SongListItem::ShowOwnSongLook(bool ownSong) {
    // Must run after setItemData's own ShowLockIcons call, which it overrides: a level-0 song
    // shows the advertisement icon even when isLocked is false.
    if (ownSong) ShowLockIcons(true);
    if (yourSongBg) yourSongBg->SetActive(ownSong);
    if (nameText) {
        if (auto* outline = nameText->gameObject().GetComponent<engine::ui::Outline>())
            outline->SetEnabled(ownSong);
    }
    // Switches the stars' parent, so whatever else stands under it hides too. Both states are
    // written because a reused row may have shown the other kind of song.
    if (m_starList) {
        if (engine::Transform* parent = m_starList->transform().parent())
            parent->gameObject().SetActive(!ownSong);
    }
}

void SongListItem::UpdateContent(const SongPtr& song) {
    setItemData(song);
    if (!song) return;
    // The delayed start goes through OnItemClick, so it logs and sets the current song just as a
    // press does.
    if (CustomUserData::TutorialCompleted() == 0 && song->Name() == kTutorialSong)
        Invoke("PlayTutorialSong", kTutorialClickDelay, [this] { PlayTutorialSong(); });
    // Drops the wait begun for the row's earlier song. A row given another song after 1.5 of the 2
    // seconds logs no delayed impression for the first.
    StopAllCoroutines();
    if (!OnResultScreen()) {
        StartCoroutine(DelayedImpression(song));
        return;
    }
    LogImpression(AnaliticsManager::EventId::Song_Suggest_Show, *song);
    LogImpression(AnaliticsManager::EventId::Song_Shown_OnScreen, *song);
}

// Takes the song by value, so the coroutine keeps it alive and logs the right one even if itemData
// changes during the wait.
engine::Routine SongListItem::DelayedImpression(SongPtr song) {
    co_await engine::WaitForSecondsRealtime{kShownImpressionDelay};
    LogImpression(AnaliticsManager::EventId::Song_Shown_OnScreen, *song);
}

void SongListItem::LogImpression(AnaliticsManager::EventId eventId, const ISongData& song) const {
    screen_engagement::LogSongImpression(eventId, song);
    engine::Log("LogEvent: " + AnaliticsManager::ConvertEnumToString(eventId) +
                ", Song name: " + song.Name());
}

void SongListItem::UpdatePosition(float position, float viewportPosition) {
    (void)position;
    transform().SetLocalPosition({0, viewportPosition, 0});
}

void SongListItem::Update() {
    impressionTime += time().deltaTime;
    // An empty row keeps counting and logs on its first frame with a song past the limit. The time
    // is not restarted for a new song, so the event goes to whichever song the row then holds.
    if (isAnalysis || !itemData || impressionTime <= kLongImpressionTime) return;
    isAnalysis = true;
    if (auto* analytics = screen_engagement::EngagementFor(itemData))
        analytics->LogEventSongImpression();
}

void SongListItem::setOrderText(int order) {
    if (orderText) orderText->text = std::to_string(order) + ".";
}

void SongListItem::OnItemClick() {
    if (auto* analytics = screen_engagement::EngagementFor(itemData))
        analytics->LogEventSongClick();
    if (itemData) {
        if (OnResultScreen())
            LogImpression(AnaliticsManager::EventId::Song_Suggest_Click, *itemData);
        LogImpression(AnaliticsManager::EventId::Song_Click, *itemData);
    }
    // Set before the callback, so a handler that reads the global finds this song.
    GlobalInfos::currentSongData = itemData;
    if (Context && Context->OnPlayClicked) Context->OnPlayClicked(itemData);
}

void SongListItem::OnItemPreviewClick() {
    if (Context && Context->OnPreviewClicked) Context->OnPreviewClicked(itemData);
}
