#pragma once
// Progress of a long analysis and the way to stop it.

#include <functional>

namespace engine::analysis {

// Called with the fraction done, 0–1, from the thread that analyses; returning false stops the
// analysis.
using ProgressCallback = std::function<bool(float)>;

// One stage of the analysis maps its own 0–1 onto [begin, end] of the whole.
class StageProgress {
  public:
    StageProgress(const ProgressCallback& callback, float begin, float end)
        : callback_(callback), begin_(begin), end_(end) {}

    // False when the analysis should stop.
    bool Report(float fraction) const {
        return !callback_ || callback_(begin_ + (end_ - begin_) * fraction);
    }

  private:
    const ProgressCallback& callback_;
    float begin_;
    float end_;
};

}  // namespace engine::analysis
