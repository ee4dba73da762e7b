#pragma once
// The standard easing equations, one table for every animated value (tweens, scroll views).
// Each maps a time fraction 0..1 to a progress fraction; every curve maps 0 to 0 and 1 to 1,
// while Back and Elastic overshoot in between. The values 0..30 are stable: data and the scroll
// views store them as integers.

#include <array>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InBack,
    InBounce,
    InCirc,
    InCubic,
    InElastic,
    InExpo,
    InQuad,
    InQuart,
    InQuint,
    InSine,
    OutBack,
    OutBounce,
    OutCirc,
    OutCubic,
    OutElastic,
    OutExpo,
    OutQuad,
    OutQuart,
    OutQuint,
    OutSine,
    InOutBack,
    InOutBounce,
    InOutCirc,
    InOutCubic,
    InOutElastic,
    InOutExpo,
    InOutQuad,
    InOutQuart,
    InOutQuint,
    InOutSine,
};

inline constexpr int kEaseCount = 31;

// Progress at time fraction `t`; `t` is clamped to [0, 1].
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);

constexpr std::array<Ease, kEaseCount> AllEases() {
    std::array<Ease, kEaseCount> all{};
    for (int i = 0; i < kEaseCount; ++i)
        all[i] = static_cast<Ease>(i);
    return all;
}

}  // namespace engine
