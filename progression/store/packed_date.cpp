/*
 * Packs a moment into one 64-bit number, with 100-nanosecond ticks in the low 62 bits and a kind
 * in the top two, and reads it back from decimal text.
 */
#include "progression/store/packed_date.h"

#include <charconv>

namespace progression {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;

}  // namespace

std::int64_t EncodeLocalTime(Clock::time_point when) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
    // The division drops anything finer than a tick: 1,234 ns after the Unix epoch adds 12 ticks.
    const std::int64_t ticks = kUnixEpochTicks + sinceEpoch.count() / 100;
    // The kind's set bit is the sign bit, so the packed number is negative and its text starts
    // with a minus.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKind);
}

std::string EncodeLocalTimeText(Clock::time_point when) {
    return std::to_string(EncodeLocalTime(when));
}

std::optional<Clock::time_point> DecodePackedTimeText(const std::string& text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // Parsing stops at the first non-digit, so the end check turns down "12x"; a number beyond 64
    // bits sets the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
    const std::int64_t sinceEpochTicks = ticks - kUnixEpochTicks;
    // Ticks are UTC whatever the kind, so differences need no time-zone conversion.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(sinceEpochTicks) * 100));
}

}  // namespace progression
