/*
 * Computes the value of a keyframed curve at a given time. Evaluate settles times at or beyond the
 * end keys first, then finds the surrounding pair by binary search and blends it, asking Slope for
 * tangents only in the smooth case. The search relies on the key order asserted by the
 * constructor.
 */
#include "platform/anim/curve.h"

#include <algorithm>
#include <cassert>

namespace engine::anim {

Curve::Curve(std::vector<Keyframe> keys, Tangents tangents)
    : keys_(std::move(keys)), tangents_(tangents) {
    assert(!keys_.empty() && "a curve needs at least one key");
    assert(std::is_sorted(keys_.begin(), keys_.end(),
                          [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; }) &&
           "curve keys must be in increasing time order");
}

float Curve::Slope(size_t key) const {
    if (key == 0 || key + 1 >= keys_.size()) return 0;
    const Keyframe& before = keys_[key - 1];
    const Keyframe& after = keys_[key + 1];
    // Keys (0, 0), (1, 2), (4, 8) give key 1 a slope of 8 / 4 = 2. Neighbours at the same time get
    // 0 rather than a division by zero.
    const float span = after.time - before.time;
    return span > 0 ? (after.value - before.value) / span : 0;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly later than `time`. Where inner keys share that exact time, the last of
    // them becomes `a`.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const size_t right = static_cast<size_t>(after - keys_.begin());
    const Keyframe& a = keys_[right - 1];
    const Keyframe& b = keys_[right];
    const float span = b.time - a.time;
    const float u = span > 0 ? (time - a.time) / span : 1;
    if (tangents_ == Tangents::Linear) return a.value + (b.value - a.value) * u;
    // Cubic Hermite with slopes scaled to the span.
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Slopes are per unit of time while u runs from 0 to 1 across the pair, hence the factor.
    const float m0 = Slope(right - 1) * span;
    const float m1 = Slope(right) * span;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

}  // namespace engine::anim
