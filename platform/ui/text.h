#pragma once
// A string drawn in the rect with the renderer's font. Layout and glyphs are the renderer's;
// this is what to draw.

#include "platform/ui/graphic.h"

#include <string>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;

    bool bold() const {
        return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    }
};

}  // namespace engine::ui
