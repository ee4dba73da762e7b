#include "platform/render/frame_capture.h"

namespace engine::render {

bool FrameCapture::Request(Callback done) {
    if (!windowPresent_) return false;
    waiting_.push_back(std::move(done));
    return true;
}

void FrameCapture::Serve(const std::function<Image()>& readFrame) {
    if (waiting_.empty()) return;
    const Image frame = readFrame();
    // Callbacks may ask again; those wait for the next frame.
    std::vector<Callback> due;
    due.swap(waiting_);
    for (const Callback& done : due)
        done(frame);
}

}  // namespace engine::render
