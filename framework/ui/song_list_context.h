#pragma once
// What the song list shares with its rows: the selected row, where row clicks go, and where
// the rows' analytics events go.

#include "framework/catalogue/song_data.h"
#include "framework/ui/fancy_scroll_rect_context.h"

#include <cstdint>
#include <functional>

class ScreenAnalytics;

class Context : public Kivomar::Framework::FancyScrollRectContext {
  public:
    std::int32_t SelectedIndex = -1;
    std::function<void(Kivomar::Framework::SongPtr)> OnPlayClicked;
    std::function<void(Kivomar::Framework::SongPtr)> OnPreviewClicked;
    ScreenAnalytics* analytics = nullptr;  // set by the screen's controller; none: log only
};
