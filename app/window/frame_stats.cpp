/*
 * Sorts a copy of the frame times for each percentile and prints them in milliseconds.
 */
#include "app/window/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tidemark {

double FrameStats::Percentile(double fraction) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Ranks count from 1: 0.99 of 150 samples is 148.5, rounded up to 149, so index 148. The
    // minimum of 1 keeps fraction 0 at index 0.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * sorted.size());
    return sorted[static_cast<size_t>(std::max(rank, 1.0)) - 1];
}

std::string FrameStats::Summary() const {
    char line[128];
    std::snprintf(line, sizeof line, "%zu frames, CPU frame time median %.2f ms, p99 %.2f ms",
                  samples_.size(), Percentile(0.5) * 1000, Percentile(0.99) * 1000);
    return line;
}

}  // namespace tidemark
