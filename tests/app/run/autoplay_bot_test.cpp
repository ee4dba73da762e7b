/*
 * Checks that the text of an autoplay mode is turned into its kind and pass share, or is refused.
 */
#include "app/run/autoplay_bot.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoplayMode, ParsesTheThreeModes) {
    struct Case {
        const char* text;
        bool ok;
        AutoplayMode::Kind kind;
        float share;
    };
    // A share of 1 is still allowed and 1.5 is not; a missing number, trailing characters and a
    // capital letter are refused as well.
    for (const Case& c : {Case{"perfect", true, AutoplayMode::Kind::Perfect, 0},
                          Case{"miss", true, AutoplayMode::Kind::Miss, 0},
                          Case{"sloppy:0.25", true, AutoplayMode::Kind::Sloppy, 0.25f},
                          Case{"sloppy:1", true, AutoplayMode::Kind::Sloppy, 1},
                          Case{"sloppy:1.5", false, {}, 0}, Case{"sloppy:", false, {}, 0},
                          Case{"sloppy:0.2x", false, {}, 0}, Case{"Perfect", false, {}, 0}}) {
        const auto mode = AutoplayMode::Parse(c.text);
        ASSERT_EQ(mode.ok(), c.ok) << c.text;
        // A refused text has no value to read, so its kind and share in the table count for
        // nothing.
        if (!c.ok) continue;
        EXPECT_EQ(mode.value().kind, c.kind) << c.text;
        EXPECT_FLOAT_EQ(mode.value().passShare, c.share) << c.text;
    }
}

}  // namespace
