#include "core/store/packed_date.h"

#include <charconv>

namespace progression {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

}  // namespace

std::int64_t EncodeLocalTime(Clock::time_point when) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
    const std::int64_t ticks = kUnixEpochTicks + sinceEpoch.count() / 100;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKind);
}

std::string EncodeLocalTimeText(Clock::time_point when) {
    return std::to_string(EncodeLocalTime(when));
}

std::optional<Clock::time_point> DecodePackedTimeText(const std::string& text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
    // Ticks are UTC whatever the kind, so differences need no time-zone conversion.
    const Ticks sinceEpoch(ticks - kUnixEpochTicks);
    // The clock spans fewer years than the ticks (about 1677 to 2262 in nanoseconds).
    if (sinceEpoch < std::chrono::duration_cast<Ticks>(Clock::duration::min()) ||
        sinceEpoch > std::chrono::duration_cast<Ticks>(Clock::duration::max())) {
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceEpoch));
}

std::int64_t WholeSecondsBetween(Clock::time_point from, Clock::time_point to) {
    // Seconds and their rests apart: the difference itself may not fit the clock's duration.
    constexpr std::int64_t perSecond =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count();
    const std::int64_t fromCount = from.time_since_epoch().count();
    const std::int64_t toCount = to.time_since_epoch().count();
    std::int64_t whole = toCount / perSecond - fromCount / perSecond;
    std::int64_t rest = toCount % perSecond - fromCount % perSecond;  // within two seconds
    if (rest >= perSecond) {
        ++whole;
        rest -= perSecond;
    } else if (rest <= -perSecond) {
        --whole;
        rest += perSecond;
    }
    // Truncate toward zero.
    if (whole > 0 && rest < 0) --whole;
    if (whole < 0 && rest > 0) ++whole;
    return whole;
}

}  // namespace progression
