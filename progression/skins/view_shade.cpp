#include "progression/skins/view_shade.h"

#include <algorithm>
#include <cmath>

namespace view_shade {

engine::Color WithValue(engine::Color color, float value) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float saturation = high > 0 ? (high - low) / high : 0;
    // Each channel keeps its place between the colour's low and high: scaling the value scales
    // them all, saturation fixes the low end.
    const auto channel = [&](float c) {
        const float share = high > low ? (c - low) / (high - low) : 1.0f;
        const float shaded = value * (1 - saturation + saturation * share);
        return std::clamp(shaded, 0.0f, 1.0f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

}  // namespace view_shade
