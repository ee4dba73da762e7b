/*
 * Checks how command-line text becomes a number, or a message saying what would have been
 * accepted. Tables pair a text and its limits with the expected outcome; success is compared
 * first, and the value is read just for rows that should succeed. The messages are compared as
 * whole strings, because they end up in the program's own error lines.
 */
#include "app/cli/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace cli {
namespace {

TEST(ParseNumber, TakesFiniteNumbersInsideTheRangeOnly) {
    struct Case {
        const char* text;
        NumberRange range;
        bool ok;
        double value;
    };
    const NumberRange fps{1, 1000};
    // The false opens the lower end: 0 is refused while 86400, the upper end, is still accepted.
    const NumberRange seconds{0, 86400, false};
    const Case cases[] = {
        {"60", fps, true, 60},        {"1", fps, true, 1},
        {"1000", fps, true, 1000},    {"2.5e2", fps, true, 250},
        {"0.5", seconds, true, 0.5},  {"86400", seconds, true, 86400},
        {"0", seconds, false, 0},  // the minimum itself is outside an open range
        {"0.999", fps, false, 0},     {"1000.5", fps, false, 0},
        {"nan", fps, false, 0},       {"NAN", fps, false, 0},
        {"-nan", seconds, false, 0},  {"inf", seconds, false, 0},
        {"infinity", fps, false, 0},  {"-inf", seconds, false, 0},
        {"1e400", seconds, false, 0},  // out of double's range
        {"", fps, false, 0},          {"60fps", fps, false, 0},
        {" 60", fps, false, 0},       {"0x10", fps, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseNumber(c.text, c.range);
        ASSERT_EQ(parsed.ok(), c.ok);
        if (c.ok) {
            // Exact comparison works because the accepted values, such as 250 and 0.5, have exact
            // binary forms.
            EXPECT_EQ(parsed.value(), c.value);
        }
    }
}

TEST(ParseNumber, SaysWhatWouldBeAccepted) {
    // The wording follows the kind of range: "from 1 to 1000" when the minimum counts, "above 0,
    // up to 86400" when it does not. Bounds are printed without padding zeros, as 0.25 and 2.5
    // show.
    EXPECT_EQ(ParseNumber("nan", {1, 1000}).error(), "expected a number from 1 to 1000");
    EXPECT_EQ(ParseNumber("0", {0, 86400, false}).error(),
              "expected a number above 0, up to 86400");
    EXPECT_EQ(ParseNumber("9", {0.25, 2.5}).error(), "expected a number from 0.25 to 2.5");
}

TEST(ParseWholeNumber, TakesDecimalDigitsThatFit) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* text;
        std::uint64_t min, max;
        bool ok;
        std::uint64_t value;
    };
    // Signs, fractions and exponents are refused even where the value would be whole, as in "1e3",
    // which differs from ParseNumber. A text one above the 64-bit maximum must fail and not wrap
    // round to 0. The last rows show that both limits are inclusive.
    const Case cases[] = {
        {"0", 0, kMax, true, 0},
        {"42", 0, kMax, true, 42},
        {"18446744073709551615", 0, kMax, true, kMax},
        {"18446744073709551616", 0, kMax, false, 0},  // 2^64
        {"-1", 0, kMax, false, 0},
        {"+1", 0, kMax, false, 0},
        {"1.5", 0, kMax, false, 0},
        {"1e3", 0, kMax, false, 0},
        {"nan", 0, kMax, false, 0},
        {"", 0, kMax, false, 0},
        {"0", 1, 16384, false, 0},
        {"16384", 1, 16384, true, 16384},
        {"16385", 1, 16384, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseWholeNumber(c.text, c.min, c.max);
        // Stops the test on a mismatch, so value() is not called on a failed result.
        ASSERT_EQ(parsed.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(parsed.value(), c.value);
        }
    }
    EXPECT_EQ(ParseWholeNumber("-1", 0, kMax).error(),
              "expected a whole number from 0 to 18446744073709551615");
}

}  // namespace
}  // namespace cli
