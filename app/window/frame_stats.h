#pragma once
// CPU time per frame (simulation and draw calls, not the wait for vsync or the frame cap),
// summarised as median and 99th percentile at exit.

#include <string>
#include <vector>

namespace tidemark {

class FrameStats {
  public:
    void Add(double seconds) { samples_.push_back(seconds); }
    size_t count() const { return samples_.size(); }
    // The value below which `fraction` of the frames fall (nearest rank); 0 without frames.
    double Percentile(double fraction) const;
    std::string Summary() const;

  private:
    std::vector<double> samples_;
};

}  // namespace tidemark
