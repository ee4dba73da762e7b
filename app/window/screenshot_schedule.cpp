/*
 * Parses a comma-separated list into moments sorted by time, then hands them out through a cursor
 * that only moves forward.
 */
#include "app/window/screenshot_schedule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace tidemark {

engine::Result<ScreenshotSchedule> ScreenshotSchedule::Parse(const std::string& list) {
    ScreenshotSchedule schedule;
    std::stringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        double seconds = 0;
        const auto [end, error] =
            std::from_chars(entry.data(), entry.data() + entry.size(), seconds);
        // The number must fill the whole entry, so "5s" fails, as does " 18", because from_chars
        // skips no spaces. It does accept "inf" and "nan", hence the finite test.
        if (entry.empty() || error != std::errc() || end != entry.data() + entry.size() ||
            !std::isfinite(seconds) || seconds < 0) {
            return engine::Error{"--screenshot-at: '" + entry +
                                 "' is not a number of seconds (expected a list like 5,18)"};
        }
        schedule.moments_.push_back({seconds, entry + ".png"});
    }
    std::stable_sort(schedule.moments_.begin(), schedule.moments_.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    return schedule;
}

std::vector<ScreenshotMoment> ScreenshotSchedule::TakeDue(double seconds) {
    std::vector<ScreenshotMoment> due;
    // Catches up after a long frame: with moments 5 and 18, a first call at 20 returns both.
    while (next_ < moments_.size() && moments_[next_].seconds <= seconds) {
        due.push_back(moments_[next_++]);
    }
    return due;
}

}  // namespace tidemark
