/*
 * Evaluates a colour track and an alpha track independently, both through the same Sample
 * template. SetKeys establishes what Sample relies on: each list is non-empty and sorted by time.
 */
#include "platform/graphics/gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Blends the two keys around `time` with `mix(a, b, t)`.
template <class Key, class Mix>
auto Sample(const std::vector<Key>& keys, float time, Mix mix) {
    // Passing the same key twice makes the mix return that key's value unchanged.
    if (time <= keys.front().time) return mix(keys.front(), keys.front(), 0.0f);
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25.
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return mix(keys[i - 1], keys[i], t);
        }
    }
    return mix(keys.back(), keys.back(), 0.0f);
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    // An empty list means "no variation": white, opaque.
    if (colorKeys.empty()) colorKeys = {{Color::White(), 0}};
    if (alphaKeys.empty()) alphaKeys = {{1, 0}};
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys with equal times stay in the order given and form a hard step: the first
    // ends the blend before it, the last starts the one after.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample(colorKeys_, time, [](const auto& a, const auto& b, float t) {
        return Lerp(a.color, b.color, t);
    });
    // Replaces whatever alpha the colour keys carried.
    color.a = Sample(alphaKeys_, time, [](const auto& a, const auto& b, float t) {
        return Mathf::Lerp(a.alpha, b.alpha, t);
    });
    return color;
}

}  // namespace engine
