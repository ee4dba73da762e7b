/*
 * Tests reading a colour from text and fading a panel to it. The table test covers the parser
 * alone. The fixture tests take the whole path: a text becomes the default for "menu_color",
 * ChangeColor picks it up, and engine frames run the fade. These defaults are static, so the
 * fixture resets them before and after a test.
 */
#include "services/remote_config/change_color_from_remote_config.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/remote_config.h"
#include "platform/ui/image.h"
#include "services/remote_config/html_color.h"

#include <gtest/gtest.h>

namespace {

using Kivomar::HarborSDK::ParseHtmlColor;

TEST(ParseHtmlColor, ReadsHexAndNamesAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<engine::Color> color;
    };
    // Eight digits add alpha: 80 in hex is 128, so 128/255 or about 0.5. With three digits each
    // one is doubled, so #0f0 is #00ff00. Names ignore case but must match in full, hence "Red"
    // passes and "reddish" fails; hex digits need their '#'.
    const Case cases[] = {
        {"#FF0000", engine::Color{1, 0, 0, 1}},
        {"#ff000080", engine::Color{1, 0, 0, 128 / 255.0f}},
        {"#0f0", engine::Color{0, 1, 0, 1}},
        {"Red", engine::Color{1, 0, 0, 1}},
        {"", std::nullopt},
        {"#12345", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"reddish", std::nullopt},
        {"FF0000", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseHtmlColor(c.text);
        // Must be an ASSERT: once both sides agree, a parsed colour means that the expected one
        // can be dereferenced too.
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (parsed) {
            EXPECT_NEAR(parsed->r, c.color->r, 1e-6) << c.text;
            EXPECT_NEAR(parsed->g, c.color->g, 1e-6) << c.text;
            EXPECT_NEAR(parsed->a, c.color->a, 1e-6) << c.text;
        }
    }
}

class ChangeColorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::sdk::RemoteConfig::ResetStaticState();
        engine::GameObject& object = engine.CreateGameObject("Panel");
        panel = &object.AddComponent<engine::ui::Image>();
        panel->color = kOwn;
        change = &object.AddComponent<ChangeColorFromRemoteConfig>();
        change->matchPanel = *panel;
        engine.Step();
    }
    void TearDown() override { engine::sdk::RemoteConfig::ResetStaticState(); }
    void Recolour(const std::string& text) {
        engine::sdk::RemoteConfig::SetDefaults({{"menu_color", text}});
        change->ChangeColor();
        // The fade lasts one second; the extra tenth lets it finish, so the tests compare the
        // final colour and not one on the way.
        engine.RunFor(1.1);
    }
    // No colour channel is 0 or 1, so a panel that kept this colour can't be mistaken for one that
    // turned pure red.
    static constexpr engine::Color kOwn{0.1f, 0.2f, 0.3f, 1};
    engine::LogCapture log;
    engine::Engine engine;
    engine::ui::Image* panel = nullptr;
    ChangeColorFromRemoteConfig* change = nullptr;
};

TEST_F(ChangeColorTest, AColourTurnsThePanelOverASecond) {
    Recolour("#FF0000");
    EXPECT_NEAR(panel->color.r, 1, 1e-4);
    EXPECT_NEAR(panel->color.g, 0, 1e-4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(ChangeColorTest, ABadColourKeepsThePanelsOwnWithOneWarning) {
    Recolour("not-a-colour");
    EXPECT_NEAR(panel->color.r, kOwn.r, 1e-4);
    EXPECT_NEAR(panel->color.b, kOwn.b, 1e-4);
    // Exactly one warning, although many frames run after the call: the text is not reported again
    // on each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not-a-colour"));
}

TEST_F(ChangeColorTest, TheEmptyDefaultKeepsThePanelsOwnSilently) {
    Recolour("");
    EXPECT_NEAR(panel->color.g, kOwn.g, 1e-4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
