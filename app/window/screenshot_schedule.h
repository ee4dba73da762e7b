#pragma once
// The moments of --screenshot-at: seconds of run time, each written once as DIR/T.png with T as
// it was typed ("5" → 5.png, "2.5" → 2.5.png).

#include "platform/engine/result.h"

#include <string>
#include <vector>

namespace tidemark {

struct ScreenshotMoment {
    double seconds;
    std::string name;  // the file name without the directory
};

class ScreenshotSchedule {
  public:
    // "5,18" → moments at 5 s and 18 s, in time order. The error names the bad entry.
    static engine::Result<ScreenshotSchedule> Parse(const std::string& list);

    // The moments due at `seconds` that were not taken yet; each comes out once.
    std::vector<ScreenshotMoment> TakeDue(double seconds);
    bool empty() const { return next_ >= moments_.size(); }

  private:
    std::vector<ScreenshotMoment> moments_;
    size_t next_ = 0;
};

}  // namespace tidemark
