#pragma once
// Points in time as the progression store keeps them: a signed 64-bit number whose bits 0-61
// are the UTC tick count (100 ns units since 0001-01-01 00:00:00) and whose bits 62-63 are the
// kind; local times are kind 2, so the stored number is negative.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace progression {

using Clock = std::chrono::system_clock;

std::int64_t EncodeLocalTime(Clock::time_point when);
std::string EncodeLocalTimeText(Clock::time_point when);
// Empty for text that is not a decimal 64-bit number of a packed date, or whose date lies
// beyond what the clock can hold.
std::optional<Clock::time_point> DecodePackedTimeText(const std::string& text);
// `to` - `from` in whole seconds, truncated toward zero, for any two points of the clock.
std::int64_t WholeSecondsBetween(Clock::time_point from, Clock::time_point to);

}  // namespace progression
