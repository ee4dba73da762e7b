// `--flow` steps as written on the command line.

#include "app/flow/flow_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::KeyCode;
using Kind = FlowStep::Kind;

// One line of steps is split at its commas and each piece is read by the word before its first
// colon, in either case: "KEY:Escape" and "Tap:settings" are taken like their lower-case forms.
// The checks below go by position, so a step added to the text in the middle shifts every index
// after it.
TEST(FlowStepsTest, EveryKindOfStepIsReadWithItsValue) {
    auto steps = ParseFlowSteps(
        "tap:Harbor Lights,play,play:sloppy:0.25,wait:2.5,key:f11,KEY:Escape,expect:StateHome,"
        "Tap:settings,play:miss,see:Run over: the video,unseen:SCORE,monkey:150");
    // Stops here on a parse error, since the value read next exists only in a successful result.
    ASSERT_TRUE(steps) << steps.error();
    const std::vector<FlowStep>& s = steps.value();
    // Has to be an assertion that ends the test: s[0] to s[11] are read without a bounds check.
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0].kind, Kind::Tap);
    EXPECT_EQ(s[0].name, "Harbor Lights");
    // The step is also kept as written, prefix included, beside the name taken out of it.
    EXPECT_EQ(s[0].text, "tap:Harbor Lights");
    EXPECT_EQ(s[1].kind, Kind::Play);
    // A bare "play" has no mode of its own and falls to Perfect.
    EXPECT_EQ(s[1].mode.kind, AutoplayMode::Kind::Perfect);
    EXPECT_EQ(s[2].mode.kind, AutoplayMode::Kind::Sloppy);
    EXPECT_FLOAT_EQ(s[2].mode.passShare, 0.25f);
    EXPECT_EQ(s[3].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(s[3].seconds, 2.5);
    EXPECT_EQ(s[4].key, KeyCode::F11);
    EXPECT_EQ(s[5].key, KeyCode::Escape);
    EXPECT_EQ(s[6].kind, Kind::Expect);
    EXPECT_EQ(s[6].name, "StateHome");
    EXPECT_EQ(s[7].kind, Kind::Tap);
    EXPECT_EQ(s[8].mode.kind, AutoplayMode::Kind::Miss);
    EXPECT_EQ(s[9].kind, Kind::See);
    EXPECT_EQ(s[9].name, "Run over: the video") << "a text may hold a colon";
    EXPECT_EQ(s[10].kind, Kind::Unseen);
    EXPECT_EQ(s[10].name, "SCORE");
    EXPECT_EQ(s[11].kind, Kind::Monkey);
    EXPECT_EQ(s[11].actions, 150);
}

TEST(FlowStepsTest, AStepThatIsNotOneOfTheFiveIsNamedWithWhatWouldBeAccepted) {
    struct Case {
        const char* steps;
        const char* error;
    };
    // An empty piece, between two commas or after the last one, is an error and is not skipped.
    // "nan" is refused as well, although number parsers commonly accept the word.
    const Case cases[] = {
        {"jump:3",
         "step \"jump:3\": expected tap:NAME, drag:PIXELS, play[:perfect|miss|sloppy:P|keys|pad], "
         "wait:SECONDS, key:NAME, expect:STATE, see:TEXT, unseen:TEXT or monkey:ACTIONS"},
        {"tap:home,,expect:StateHome", "step \"\": expected tap:NAME, ..."},
        {"tap:home,", "step \"\": expected tap:NAME, ..."},
        {"tap", "step \"tap\": expected tap:NAME"},
        {"expect:", "step \"expect:\": expected expect:NAME"},
        {"see:", "step \"see:\": expected see:NAME"},
        {"play:lazy",
         "step \"play:lazy\": expected play, or play: perfect, miss, sloppy:P, keys or pad"},
        {"play:sloppy:2", "step \"play:sloppy:2\": expected play, or play: ..."},
        {"wait:soon", "step \"wait:soon\": expected a number from 0 to 86400 of seconds"},
        {"wait:nan", "step \"wait:nan\": expected a number from 0 to 86400 of seconds"},
        {"wait:-1", "step \"wait:-1\": ..."},
        {"key:Hyper", "step \"key:Hyper\": expected a key: Escape, F1 to F12, ..."},
        {"key:F13", "step \"key:F13\": ..."},
        {"monkey:0", "step \"monkey:0\": expected a whole number from 1 to 1000000 of actions"},
        {"monkey:many", "step \"monkey:many\": expected a whole number from 1 to ..."},
        {"monkey:2.5", "step \"monkey:2.5\": expected a whole number from 1 to ..."},
        {"monkey", "step \"monkey\": expected a whole number from 1 to ..."},
    };
    for (const Case& c : cases) {
        auto steps = ParseFlowSteps(c.steps);
        // Ends the whole test at the first line wrongly accepted, as error() is meant for a failed
        // result.
        ASSERT_FALSE(steps) << c.steps;
        const std::string expected = c.error;
        // An expected text ending in "..." is compared only up to the dots: for "wait:-1" the
        // message must start with `step "wait:-1": ` and may go on in any way. Other texts must
        // match in full.
        if (expected.ends_with("...")) {
            EXPECT_TRUE(steps.error().starts_with(expected.substr(0, expected.size() - 3)))
                << c.steps << ": " << steps.error();
        } else {
            EXPECT_EQ(steps.error(), expected) << c.steps;
        }
    }
}

// Some keys have two spellings ("esc" and "Escape"), "Enter" gives Return, and digits give the
// Alpha keys.
TEST(FlowStepsTest, KeysAreNamedAsOnTheKeyboardInAnyCase) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"Escape", KeyCode::Escape},
        {"esc", KeyCode::Escape},
        {"F1", KeyCode::F1},
        {"f12", KeyCode::F12},
        {"a", KeyCode::A},
        {"Z", KeyCode::Z},
        {"0", KeyCode::Alpha0},
        {"9", KeyCode::Alpha9},
        {"space", KeyCode::Space},
        {"Enter", KeyCode::Return},
        {"LEFT", KeyCode::LeftArrow},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(KeyNamed(name), key) << name;
    // No F key comes before F1, and two letters must not be read as the key of the first one.
    EXPECT_EQ(KeyNamed("F0"), std::nullopt);
    EXPECT_EQ(KeyNamed("AB"), std::nullopt);
}

}  // namespace
