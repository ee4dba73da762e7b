#pragma once
// The colours a paint drop is seen in. A drop takes its painting's colour at its spot, which on
// a dark painting is near black against the dark wall: its rim is lit toward white and its
// spray is a lighter shade of it, both keeping the hue, so every drop reads on any painting.

#include "platform/engine/math.h"

namespace drop_colors {

// Perceived lightness, 0..1 (Rec. 709 weights).
float Lightness(engine::Color color);
// `color` mixed toward white until it is at least `lightness` light (never darker than it is).
engine::Color LiftedTo(engine::Color color, float lightness);

inline engine::Color Rim(engine::Color paint) {
    return LiftedTo(paint, 0.75f).WithAlpha(0.55f);
}
inline engine::Color Spray(engine::Color paint) {
    return LiftedTo(paint, 0.45f);
}

}  // namespace drop_colors
