#pragma once
// Caps the frame rate at the engine's target even when vsync is off or faster: each frame gets a
// slot of 1/fps seconds; a frame that ran late starts the next slot from now instead of rushing
// to catch up.

namespace engine::render {

class FramePacer {
  public:
    // Seconds to wait before the frame that starts at `now` (seconds on any steady clock).
    // A target of 0 or less means no cap.
    double WaitBefore(double now, int targetFrameRate);

  private:
    double nextFrame_ = -1;
};

// Sleeps for `seconds` (nothing for 0 or less).
void SleepFor(double seconds);

}  // namespace engine::render
