#pragma once
// A colour over normalised time [0, 1], keyed separately for colour and alpha. Between keys the
// values blend linearly; before the first and after the last key they hold.

#include "platform/engine/math.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
  public:
    // Keys in any order; they are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> colorKeys_{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<GradientAlphaKey> alphaKeys_{{1, 0}, {1, 1}};
};

}  // namespace engine
