#pragma once
// The picture of the next drawn frame, for code that must not see GL (the share button): ask
// with Request(); the window reads the frame right after drawing it and calls back on the main
// thread, before the frame is shown. Without a window nothing draws, and Request() says so.

#include "platform/engine/engine.h"
#include "platform/render/screenshot.h"

#include <functional>
#include <vector>

namespace engine::render {

class FrameCapture : public Subsystem {
  public:
    using Callback = std::function<void(const Image& frame)>;

    explicit FrameCapture(Engine&) {}

    // False (and no call) when no window draws frames for this engine.
    bool Request(Callback done);
    bool pending() const { return !waiting_.empty(); }

    // The window's side: it draws frames from now on, and hands over each drawn frame.
    void SetWindowPresent(bool present) { windowPresent_ = present; }
    void Serve(const std::function<Image()>& readFrame);

  private:
    bool windowPresent_ = false;
    std::vector<Callback> waiting_;
};

}  // namespace engine::render
