#pragma once
// The recycling song list of the home and result screens as the scenes build it: a viewport that
// scrolls by drag and mouse wheel, rows made from one template, and a scrollbar beside it.

#include "platform/engine/engine.h"
#include "platform/ui/ui_layout.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"

class SongList;

namespace song_list_view {

struct ListShape {
    float cellSize;  // a row's height
    float spacing;   // between rows
    bool scrollbar;
};

// The list in `placement` of `parent`; the screen's controller fills it.
SongList& AddSongList(engine::GameObject& parent, const engine::ui::kit::Placement& placement,
                      const ListShape& shape, const screen_look::ScreenLook& look,
                      const screen_parts::ScreenIcons& icons);

// One row: its background takes the press (the song's play control); the song's name, its
// stars, a preview control, and the play or advertisement badge. The own-song entry's look is
// a coloured background with a line saying what it is.
engine::Prefab SongRowTemplate(float cellSize, const screen_look::ScreenLook& look,
                               const screen_parts::ScreenIcons& icons);

}  // namespace song_list_view
