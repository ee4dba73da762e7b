/*
 * Checks the functions that append JSON strings and numbers to a text, using exact expected output
 * and, for odd bytes, a real JSON parser.
 */
#include "platform/sdk/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Quoted(std::string_view text) {
    std::string out;
    engine::sdk::AppendJsonString(out, text);
    return out;
}

TEST(AppendJsonString, EscapesWhatJsonNeedsAndReplacesBrokenUtf8) {
    EXPECT_EQ(Quoted("plain"), "\"plain\"");
    EXPECT_EQ(Quoted("a\"b\\c\nd\te\x01"), R"("a\"b\\c\nd\te\u0001")");
    EXPECT_EQ(Quoted("Caf\xC3\xA9"), "\"Caf\xC3\xA9\"");
    // C3 opens a two-byte character but a space follows, and FF never occurs in UTF-8. Each
    // becomes one replacement character, EF BF BD, and the space survives.
    EXPECT_EQ(Quoted("bad \xC3 end \xFF"), "\"bad \xEF\xBF\xBD end \xEF\xBF\xBD\"");
    // Whatever goes in, a JSON reader reads it back.
    for (std::string_view text : {"\xE2\x82", "\x80", "\"\\", "\xF0\x9F\x8E\xB5 note"})
        EXPECT_TRUE(nlohmann::json::accept(Quoted(text))) << Quoted(text);
}

TEST(AppendJsonNumber, ShortestTextAndNullForWhatJsonLacks) {
    std::string out;
    engine::sdk::AppendJsonNumber(out, std::int64_t{-42});
    out += ' ';
    engine::sdk::AppendJsonNumber(out, 37.5);
    out += ' ';
    engine::sdk::AppendJsonNumber(out, std::numeric_limits<double>::quiet_NaN());
    out += ' ';
    engine::sdk::AppendJsonNumber(out, std::numeric_limits<double>::infinity());
    // One string takes all four numbers, so this also shows that each call adds to the text and
    // does not clear it.
    EXPECT_EQ(out, "-42 37.5 null null");
}

}  // namespace
