/*
 * Reads an option's number with std::from_chars and, when it does not fit, builds the error from
 * the same bounds it tested, so the message cannot drift from the check.
 */
#include "app/cli/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace cli {
namespace {

// The shortest text that reads back as the same number: 1000, 0.25, 86400.
std::string NumberText(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer is always large
    // enough and `error` needs no test.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string Describe(const NumberRange& range) {
    if (range.minIncluded) {
        return "expected a number from " + NumberText(range.min) + " to " + NumberText(range.max);
    }
    return "expected a number above " + NumberText(range.min) + ", up to " + NumberText(range.max);
}

}  // namespace

engine::Result<double> ParseNumber(std::string_view text, const NumberRange& range) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool inside = range.minIncluded ? value >= range.min : value > range.min;
    // from_chars itself accepts "nan" and "inf", hence isfinite. It refuses a leading space or
    // plus sign.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || !inside ||
        value > range.max) {
        return engine::Error{Describe(range)};
    }
    return value;
}

engine::Result<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t min,
                                               std::uint64_t max) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For 2^64 from_chars reports out of range, and a minus sign matches nothing in an unsigned
    // read, so neither wraps round to a valid value.
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
        return engine::Error{"expected a whole number from " + std::to_string(min) + " to " +
                             std::to_string(max)};
    }
    return value;
}

}  // namespace cli
