// Gold in the menu scene: offline gold paid at its start with the coins popup, paintings that
// earn while it is open, and the gold button that opens the shop and shows the balance.

#include "scenes/screens/gold_screens.h"

#include "core/store/custom_user_data.h"
#include "core/store/packed_date.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/gold/coin.h"
#include "progression/gold/coins_popup.h"
#include "progression/gold/gold_manager.h"
#include "progression/gold/show_gold_number.h"
#include "scenes/screens/home_screen.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace screen_test {
namespace {

using namespace std::chrono_literals;

class GoldScreensTest : public ScreenSceneTest {
  protected:
    GoldScreensTest() {
        GoldManager::ResetStaticState();
        CustomUserData::ResetStaticState();
        // The home scene with one completed painting that earns 10 a cycle.
        engine.scenes().Register("menu_with_painting", 90, [](engine::Scene& scene) {
            home_screen::BuildHomeScene(scene);
            gold_screens::AttachEarning(
                scene.CreateGameObject("Painting"), [] { return std::string("Dawn"); }, 10,
                screen_parts::AddScreen(scene, "Labels", -3, screen_look::Tide()));
        });
        CustomUserData::AddCompletedArt("Dawn");
    }
    ~GoldScreensTest() override { GoldManager::ResetStaticState(); }

    static void LeftTheMenu(std::chrono::seconds ago) {
        engine::Preferences::SetString(
            "SystemTime", progression::EncodeLocalTimeText(progression::Clock::now() - ago));
    }
    std::string Balance() const {
        return ControlsNamed(const_cast<engine::Engine&>(engine), "shop")
            .front()
            ->gameObject()
            .GetComponentInChildren<engine::ui::Text>()
            ->text;
    }
    CoinsPopup* Popup() const { return engine.FindObjectOfType<CoinsPopup>(); }
};

TEST_F(GoldScreensTest, TimeAwayIsPaidAtMenuStartWithThePopup) {
    CustomUserData::AddEntryToAppGeneralInformation("FirstAppStartup");
    LeftTheMenu(1h);
    Load("menu_with_painting");
    // An hour at 10 every 4 s, half paid.
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 4500);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->coinsText->text, "4500");
    EXPECT_EQ(Balance(), "4500");
    Click(CentreOf(ControlsNamed(engine, "collect").front()->gameObject()));
    EXPECT_EQ(Popup(), nullptr);

    UnloadScreens();
    LeftTheMenu(1h);
    Load("menu_with_painting");
    EXPECT_EQ(Popup(), nullptr) << "once per process";
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 9000);
}

TEST_F(GoldScreensTest, APaintingPaysWhileTheMenuIsOpen) {
    Load("menu_with_painting");
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0) << "no time away was stored";
    engine.RunFor(5.6);  // at most 1 s of chance, 3 + 1 s of period, the coin's 0.5 s
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 10);
    EXPECT_EQ(Balance(), "10");
}

// The coin flies 2.2 s with its "+ 10" over it; both go together.
TEST_F(GoldScreensTest, TheFlyingCoinCarriesItsIncome) {
    Load("menu_with_painting");
    const auto coinTexts = [this] {
        std::vector<std::string> texts;
        for (const engine::ui::Text* text : engine.FindObjectsOfType<engine::ui::Text>())
            if (text->gameObject().parent() && text->gameObject().parent()->name() == "CoinText")
                texts.push_back(text->text);
        return texts;
    };
    EXPECT_TRUE(coinTexts().empty());
    while (engine.FindObjectOfType<Coin>() == nullptr)
        engine.RunFrames(1);
    EXPECT_EQ(coinTexts(), std::vector<std::string>{"+ 10"});
    engine.RunFor(2.3);
    EXPECT_EQ(engine.FindObjectOfType<Coin>(), nullptr);
    EXPECT_TRUE(coinTexts().empty());
}

TEST_F(GoldScreensTest, TheGoldButtonOpensTheShop) {
    // No content library here: the shop holds the default look's skin alone.
    Load("menu_with_painting");
    EXPECT_TRUE(ControlsNamed(engine, "Driftwood").empty());
    Click(CentreOf(ControlsNamed(engine, "shop").front()->gameObject()));
    EXPECT_EQ(ControlsNamed(engine, "Driftwood").size(), 1u);
    Click(CentreOf(ControlsNamed(engine, "close").front()->gameObject()));
    EXPECT_TRUE(ControlsNamed(engine, "Driftwood").empty());
}

TEST_F(GoldScreensTest, TheShopSaysTheBalanceAndFollowsIt) {
    CustomUserData::AddGoldNumber(120);
    Load("menu_with_painting");
    Click(CentreOf(ControlsNamed(engine, "shop").front()->gameObject()));
    auto* shown = engine.FindObjectOfType<ShowGoldNumber>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->goldNumter->text, "Gold: 120");
    CustomUserData::AddGoldNumber(-100);
    EXPECT_EQ(shown->goldNumter->text, "Gold: 20");
}

}  // namespace
}  // namespace screen_test
