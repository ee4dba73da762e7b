/*
 * Assembles the two looks by value: Base fills the parts they have in common, then Tide or Coral
 * sets its own colours on that copy. Base leaves the backdrop, glow, row, accent, advert and
 * unlit-star colours to them, so a new look must set each of those.
 */
#include "scenes/screens/screen_look.h"

#include "platform/ui/rounded_sprite.h"

namespace screen_look {

namespace {

namespace kit = engine::ui::kit;

// What both looks share: the kit's theme with a larger title for screen headers, and round
// corner buttons as wide as a comfortable press.
ScreenLook Base() {
    ScreenLook look;
    look.theme = kit::DefaultTheme();
    look.theme.title = look.theme.title.Sized(54).WithEffect(kit::TextEffect::Shadow);
    look.theme.title.effectDistance = {0, -3};
    look.starLit = {1, 0.82f, 0.25f, 1};
    look.dim = {0.02f, 0.03f, 0.07f, 0.78f};
    const auto round = engine::ui::RoundedRectSprite(32);
    look.roundButton = {{{1, 1, 1, 0.14f}, round}, look.theme.body};
    // A copy, so a look that recolours the panel later must recolour the card as well, as Coral
    // does.
    look.card = look.theme.panel;
    look.card.color.a = 1;
    // Shares the primary button's shape and label but has its own red, which stays when a look
    // recolours the primary face afterwards.
    look.dangerButton = {{{0.86f, 0.27f, 0.3f, 1}, look.theme.primaryButton.face.shape},
                         look.theme.primaryButton.label};
    return look;
}

}  // namespace

ScreenLook Tide() {
    ScreenLook look = Base();
    look.backdropTop = {0.07f, 0.16f, 0.3f, 1};
    look.backdropBottom = {0.02f, 0.04f, 0.1f, 1};
    look.glowA = {0.2f, 0.55f, 0.95f, 0.35f};
    look.glowB = {0.15f, 0.85f, 0.75f, 0.2f};
    look.row = {0.12f, 0.2f, 0.36f, 0.94f};
    look.ownSongRow = {0.55f, 0.28f, 0.85f, 1};
    look.accent = {0.3f, 0.8f, 1, 1};
    look.advert = {1, 0.6f, 0.25f, 1};
    look.starUnlit = {0.28f, 0.36f, 0.52f, 1};
    look.theme.primaryButton.face.color = {0.18f, 0.6f, 0.95f, 1};
    return look;
}

ScreenLook Coral() {
    ScreenLook look = Base();
    look.backdropTop = {0.36f, 0.14f, 0.3f, 1};
    look.backdropBottom = {0.1f, 0.04f, 0.12f, 1};
    look.glowA = {1, 0.45f, 0.35f, 0.35f};
    look.glowB = {1, 0.75f, 0.3f, 0.2f};
    look.row = {0.32f, 0.13f, 0.27f, 0.94f};
    look.ownSongRow = {0.2f, 0.55f, 0.75f, 1};
    look.accent = {1, 0.72f, 0.3f, 1};
    look.advert = {0.45f, 0.85f, 1, 1};
    look.starUnlit = {0.5f, 0.3f, 0.42f, 1};
    look.theme.primaryButton.face.color = {0.95f, 0.42f, 0.38f, 1};
    // The panel stays slightly translucent at 0.94, while the card takes the same colour at full
    // alpha.
    look.theme.panel.color = {0.2f, 0.08f, 0.17f, 0.94f};
    look.card.color = {0.2f, 0.08f, 0.17f, 1};
    return look;
}

}  // namespace screen_look
