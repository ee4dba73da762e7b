/*
 * Holds consecutive samples of a signal it does not own, so the signal must outlive the window.
 */
#include "platform/analysis/sliding_window.h"

#include <algorithm>
#include <cassert>

namespace engine::analysis {

SlidingWindow::SlidingWindow(const MonoSignal& signal, int size, int hop, int64_t first)
    : signal_(signal), samples_(static_cast<size_t>(size)), hop_(hop), first_(first) {
    assert(size > 0 && hop > 0 && "SlidingWindow needs a positive size and hop");
    signal_.Read(first_, samples_);
}

void SlidingWindow::Advance() {
    first_ += hop_;
    const size_t kept = samples_.size() > static_cast<size_t>(hop_)
                            ? samples_.size() - static_cast<size_t>(hop_)
                            : 0;
    // A hop as long as the window leaves no old samples to reuse.
    if (kept == 0) {
        signal_.Read(first_, samples_);
        return;
    }
    // Size 4096 and hop 512 keep 3584 samples and read 512. The ranges overlap, which std::copy
    // allows as the data moves towards the front.
    std::copy(samples_.end() - static_cast<std::ptrdiff_t>(kept), samples_.end(), samples_.begin());
    signal_.Read(first_ + static_cast<int64_t>(kept), std::span<float>(samples_).subspan(kept));
}

}  // namespace engine::analysis
