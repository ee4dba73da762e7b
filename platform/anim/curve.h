#pragma once
// A keyframed float curve. Between keys it interpolates linearly, or, with smooth tangents, along
// a Hermite spline whose slope at each inner key is that of the line through its neighbours
// (flat at the first and last key). Before the first key and after the last it holds the value.

#include <cstddef>
#include <vector>

namespace engine::anim {

enum class Tangents { Linear, Smooth };

struct Keyframe {
    float time;
    float value;
};

class Curve {
  public:
    Curve() = default;
    // Keys in increasing time order; at least one.
    Curve(std::vector<Keyframe> keys, Tangents tangents);

    float Evaluate(float time) const;
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  private:
    float Slope(std::size_t key) const;

    std::vector<Keyframe> keys_;
    Tangents tangents_ = Tangents::Linear;
};

}  // namespace engine::anim
