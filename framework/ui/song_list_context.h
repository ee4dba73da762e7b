#pragma once
// What the song list shares with its rows: the selected row and where row clicks go.

#include "core/catalogue/song_data.h"
#include "framework/ui/fancy_scroll_rect_context.h"

#include <cstdint>
#include <functional>

class Context : public Kivomar::Framework::FancyScrollRectContext {
  public:
    std::int32_t SelectedIndex = -1;
    std::function<void(Kivomar::Framework::SongPtr)> OnPlayClicked;
    std::function<void(Kivomar::Framework::SongPtr)> OnPreviewClicked;
};
