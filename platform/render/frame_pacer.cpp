/*
 * Keeps the next slot's start in nextFrame_ and returns the time left until it.
 */
#include "platform/render/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine::render {

double FramePacer::WaitBefore(double now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        nextFrame_ = -1;
        return 0;
    }
    const double slot = 1.0 / targetFrameRate;
    // At 50 fps, calls at 10.0 and 10.005 wait 0 and 0.015; a frame up to one slot late keeps the
    // schedule.
    if (nextFrame_ < 0 || now > nextFrame_ + slot) nextFrame_ = now;  // first or late frame
    const double wait = std::max(0.0, nextFrame_ - now);
    nextFrame_ += slot;
    return wait;
}

void SleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine::render
