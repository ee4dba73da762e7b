/*
 * Reads a MIN-MAX frame range in milliseconds and hands out frame lengths in seconds, fixed or
 * drawn.
 */
#include "app/run/frame_lengths.h"

#include <charconv>

namespace {

// The number must use up the whole text, so "16ms" and an empty half both fail.
bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

engine::Result<FrameRange> FrameRange::Parse(const std::string& text) {
    const size_t dash = text.find('-');
    FrameRange range;
    if (dash != std::string::npos && ParseNumber(text.substr(0, dash), range.minMs) &&
        ParseNumber(text.substr(dash + 1), range.maxMs) && range.minMs >= kShortestMs &&
        range.minMs <= range.maxMs && range.maxMs <= kLongestMs) {
        return range;
    }
    return engine::Error{"expected MIN-MAX in milliseconds with 1 <= MIN <= MAX <= 333"};
}

double FrameLengths::Next() {
    // Equal ends return without a draw, so a fixed length leaves random_ untouched.
    if (min_ == max_) return min_;
    return min_ + (max_ - min_) * static_cast<double>(random_.NextRange(0.0f, 1.0f));
}
