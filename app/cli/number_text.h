#pragma once
// Numbers typed on the command line. A parser takes the whole text or nothing, so "5s", "nan",
// "inf", "-1" for a count and 2^64 for a 64-bit seed are refused. The error says what would be
// accepted ("expected a number from 1 to 1000"); the caller names the option and the value.

#include <cstdint>
#include <string_view>

#include "platform/engine/result.h"

namespace cli {

struct NumberRange {
    double min = 0;
    double max = 0;
    bool minIncluded = true;  // false: the number must be above `min`
};

// A finite number inside `range`.
engine::Result<double> ParseNumber(std::string_view text, const NumberRange& range);

// A whole number from `min` to `max`, written in decimal digits only.
engine::Result<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t min,
                                               std::uint64_t max);

}  // namespace cli
