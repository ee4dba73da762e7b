#pragma once
// One row of the song list: the song's name and stars, a play icon (or an advertisement icon
// for a locked song), the own-song entry's own look, click forwarding and impression events.
// Scene references are set by the row template; any of them may be missing.

#include "core/catalogue/song_data.h"
#include "framework/ui/fancy_scroll_rect_cell.h"
#include "framework/ui/song_list_context.h"
#include "gameplay/run/analitics_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cstdint>

class StarList;

class SongListItem
    : public Kivomar::Framework::FancyScrollRectCell<Kivomar::Framework::SongPtr, ::Context> {
  public:
    // The song's name is the tutorial's; while the tutorial is not completed its row starts
    // it by itself.
    static constexpr const char* kTutorialSong = "Orbix";
    static constexpr float kTutorialClickDelay = 1;    // seconds
    static constexpr float kShownImpressionDelay = 2;  // seconds of real time
    static constexpr float kLongImpressionTime = 3;    // seconds

    Kivomar::Framework::SongPtr itemData;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> orderText;
    engine::Ref<StarList> m_starList;
    engine::Ref<engine::ui::Image> m_PlayIcon;
    engine::Ref<engine::ui::Image> m_AdsIcon;
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::GameObject> yourSongBg;  // shown for the own-song entry
    float impressionTime = 0;                    // seconds the row has existed
    bool isAnalysis = false;                     // the long impression has been logged
    bool isLocked = false;

    void UpdateContent(const Kivomar::Framework::SongPtr& song) override;
    using FancyScrollRectCell::UpdatePosition;
    void UpdatePosition(float position, float viewportPosition) override;
    void Update() override;

    void setItemData(const Kivomar::Framework::SongPtr& song);
    void setOrderText(int order);
    // The row's play and preview controls.
    void OnItemClick();
    void PlayTutorialSong() { OnItemClick(); }
    void OnItemPreviewClick();

  private:
    void ShowLockIcons(bool locked);
    void ShowOwnSongLook(bool ownSong);
    engine::Routine DelayedImpression(Kivomar::Framework::SongPtr song);
    void LogImpression(AnaliticsManager::EventId eventId,
                       const Kivomar::Framework::ISongData& song) const;
};
