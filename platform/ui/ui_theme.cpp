/*
 * Derives text styles from one another and fills in the default look. The style methods change a
 * copy and return it, so calls can be chained and a shared theme style stays as it was.
 * DefaultTheme sets colours, fonts and shapes, and leaves measures such as row height and padding
 * at their declared defaults.
 */
#include "platform/ui/ui_theme.h"

#include "platform/ui/rounded_sprite.h"

namespace engine::ui::kit {

TextStyle TextStyle::Sized(int size) const {
    TextStyle style = *this;
    style.fontSize = size;
    return style;
}

TextStyle TextStyle::WithColor(Color textColor) const {
    TextStyle style = *this;
    style.color = textColor;
    return style;
}

TextStyle TextStyle::Aligned(TextAnchor anchor) const {
    TextStyle style = *this;
    style.alignment = anchor;
    return style;
}

TextStyle TextStyle::WithEffect(TextEffect textEffect) const {
    TextStyle style = *this;
    style.effect = textEffect;
    return style;
}

Theme DefaultTheme() {
    constexpr Color kLight{0.95f, 0.95f, 0.97f, 1};
    constexpr Color kAccent{0.3f, 0.75f, 1, 1};
    // One shape for every box, so corners match across screens.
    const auto rounded = RoundedRectSprite(10);

    Theme theme;
    // Fields not named here keep TextStyle's defaults, so these texts are centred and have no
    // effect.
    theme.title = {.fontSize = 36, .color = kLight, .fontStyle = FontStyle::Bold};
    theme.heading = {.fontSize = 30, .color = kLight};
    theme.body = {.fontSize = 24, .color = kLight};
    theme.caption = {.fontSize = 20, .color = {0.78f, 0.8f, 0.88f, 1}};
    theme.panel = {{0.12f, 0.13f, 0.2f, 0.92f}, rounded};
    theme.primaryButton = {{{0.25f, 0.55f, 0.9f, 1}, rounded},
                           {.fontSize = 24, .color = Color::White(), .fontStyle = FontStyle::Bold}};
    theme.secondaryButton = {
        {{0.95f, 0.95f, 0.95f, 0.9f}, rounded},
        {.fontSize = 24, .color = Color::Black(), .fontStyle = FontStyle::Bold}};
    theme.toggle.box = {kLight, rounded};
    theme.toggle.check = {
        .fontSize = 30, .color = {0.25f, 0.55f, 0.9f, 1}, .fontStyle = FontStyle::Bold};
    // Copies the body style as it is now, so body has to be set first; a later change to it would
    // not reach this label or the slider's.
    theme.toggle.label = theme.body.Aligned(TextAnchor::MiddleLeft);
    theme.slider.track = {{0.3f, 0.32f, 0.42f, 1}, rounded};
    theme.slider.fill = {kAccent, rounded};
    theme.slider.handle = {Color::White(), rounded};
    theme.slider.label = theme.body.Aligned(TextAnchor::MiddleLeft);
    return theme;
}

}  // namespace engine::ui::kit
