#include "gameplay/drops/drop_colors.h"

#include <algorithm>

namespace drop_colors {

float Lightness(engine::Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

engine::Color LiftedTo(engine::Color color, float lightness) {
    const float now = Lightness(color);
    if (now >= lightness) return color;
    // Mixing by t toward white moves the lightness linearly from `now` to 1.
    const float t = std::clamp((lightness - now) / (1 - now), 0.0f, 1.0f);
    return {color.r + (1 - color.r) * t, color.g + (1 - color.g) * t, color.b + (1 - color.b) * t,
            color.a};
}

}  // namespace drop_colors
