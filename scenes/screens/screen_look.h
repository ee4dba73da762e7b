#pragma once
// The looks the menu screens are drawn in: the UI kit's theme plus the colours of the backdrop,
// the song rows, the stars and the icons. The interface templates ("pack01", "pack02") each draw
// the home and result screens in one of them; the other screens always use the first.

#include "platform/engine/math.h"
#include "platform/ui/ui_theme.h"

namespace screen_look {

struct ScreenLook {
    engine::ui::kit::Theme theme;
    engine::Color backdropTop, backdropBottom;
    engine::Color glowA, glowB;  // soft lights behind the screen's middle
    engine::Color row;           // a song row
    engine::Color ownSongRow;    // the own-song entry's background over the row
    engine::Color accent;        // the play icon, highlights
    engine::Color advert;        // the advertisement icon
    engine::Color starLit, starUnlit;
    engine::Color dim;                         // over a paused screen underneath
    engine::ui::kit::BoxStyle card;            // the panel a screen's content sits on: opaque
    engine::ui::kit::ButtonStyle roundButton;  // icon-only buttons in the corners
    engine::ui::kit::ButtonStyle dangerButton;
};

// Deep sea blues with a cyan accent: the default template and every other screen.
ScreenLook Tide();
// Warm dusk: plum and coral with an amber accent.
ScreenLook Coral();

}  // namespace screen_look
