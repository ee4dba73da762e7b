#pragma once
// The look the UI kit builds with: text styles, box styles (colour and shape) and the spacing of
// every screen, in one record passed to the builders, so screens built apart still match.

#include "platform/engine/math.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/text.h"

#include <memory>

namespace engine::ui::kit {

// A drop shadow or an outline behind a text, for texts over pictures.
enum class TextEffect { None, Shadow, Outline };

struct TextStyle {
    int fontSize = 24;  // canvas units
    Color color = Color::White();
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.8f};
    Vector2 effectDistance{2, -2};

    TextStyle Sized(int size) const;
    TextStyle WithColor(Color textColor) const;
    TextStyle Aligned(TextAnchor anchor) const;
    TextStyle WithEffect(TextEffect textEffect) const;
};

// A panel, a button's face, a slider's track: a colour over a shape.
struct BoxStyle {
    Color color = Color::White();
    std::shared_ptr<Sprite> shape;  // sliced (rounded corners); null: a plain rectangle
};

struct ButtonStyle {
    BoxStyle face;
    TextStyle label;
};

// A box with a check mark (a glyph) that shows while on, and its label to the right.
struct ToggleStyle {
    BoxStyle box;
    TextStyle check;
    TextStyle label;
    float gap = 12;  // between the box and the label
};

// A label on the left, then a track with its fill and a handle.
struct SliderStyle {
    BoxStyle track;
    BoxStyle fill;
    BoxStyle handle;
    TextStyle label;
    float labelWidth = 110;
    float trackHeight = 12;
    Vector2 handleSize{22, 30};
};

struct Theme {
    Vector2 referenceResolution{1280, 720};  // landscape; screens in portrait turn it upright
    TextStyle title, heading, body, caption;
    BoxStyle panel;
    ButtonStyle primaryButton, secondaryButton;
    ToggleStyle toggle;
    SliderStyle slider;
    float padding = 12;    // inside panels
    float spacing = 8;     // between the controls stacked in a panel
    float rowHeight = 44;  // buttons, toggles, sliders: a comfortable press with a finger
};

// The game's look: light texts on dark blue panels with rounded corners, blue main buttons.
Theme DefaultTheme();

}  // namespace engine::ui::kit
