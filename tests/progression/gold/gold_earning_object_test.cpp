// An earning object on its own: when it pays, how much, with which coin.

#include "progression/gold/gold_earning_object.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/ui/text.h"
#include "progression/gold/coin.h"
#include "progression/gold/gold_manager.h"
#include "progression/gold/show_gold_number.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

// Each test builds one earning object in a bare engine, steps the clock until a coin appears as
// its child, and then checks the stored gold around that moment. Completed paintings and the
// balance live in the static CustomUserData, so a test records the painting before the object's
// first step, when earning is decided. The last test uses the same store to follow a gold label
// instead of an earner.
class GoldEarningObjectTest : public ::testing::Test {
  protected:
    GoldEarningObjectTest() {
        CustomUserData::ResetStaticState();
        GoldManager::ResetStaticState();
        // A fixed seed makes whatever is drawn from engine::Random repeat from run to run.
        engine::Random::InitState(7);
    }

    // Any object will do: here a bare one named after its painting.
    GoldEarningObject& Earner(const std::string& picture, int income, float period = 0) {
        GoldEarningObject* made = nullptr;
        engine.Build([&] {
            made = &engine.CreateGameObject(picture).AddComponent<GoldEarningObject>();
            made->incomeValue = income;
            made->alternateGoldTimeGeneration = period;
            // The name is captured by copy because the lambda outlives this call, while `picture`
            // is only a reference to the caller's string.
            made->paintingPrefab = [picture] { return picture; };
            made->coinAnimation = {
                "Coin", [](engine::GameObject& root) {
                    root.AddComponent<Coin>().coinTextValue =
                        root.CreateChild("Text").AddComponent<engine::ui::Text>();
                }};
        });
        return *made;
    }

    // Real seconds until the first coin appears under `earner`, or -1 within `limit`.
    double FirstCoinAfter(GoldEarningObject& earner, double limit) {
        const double start = engine.time().unscaledTime;
        while (engine.time().unscaledTime - start < limit) {
            engine.Step();
            if (earner.gameObject().childCount() > 0) return engine.time().unscaledTime - start;
        }
        return -1;
    }

    // Declared before the engine, so it is in place first and goes last; the constructor's resets
    // also run with it already active.
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
};

TEST_F(GoldEarningObjectTest, ACompletedPaintingPaysItsIncomeAfterItsCoin) {
    CustomUserData::AddCompletedArt("Dawn");
    GoldEarningObject& earner = Earner("Dawn", 10);
    EXPECT_FLOAT_EQ(earner.GetGoldRateGeneration(), 4);
    const double coin = FirstCoinAfter(earner, 6);
    EXPECT_GE(coin, 4.0);
    // The extra 1/60 s is one frame, since a coin is noticed only after the step that made it.
    EXPECT_LE(coin, 5.0 + 1.0 / 60);
    EXPECT_EQ(earner.gameObject().child(0).GetComponent<Coin>()->coinTextValue->text, "+ 10");
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0);
    // The payment trails the coin by about half a second: nothing yet at 0.45 s, the whole 10 by
    // 0.55 s.
    engine.RunFor(0.45);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0);
    engine.RunFor(0.1);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 10);
    engine.RunFor(2);  // the coin lives 2.2 s
    EXPECT_EQ(earner.gameObject().childCount(), 0u);
}

TEST_F(GoldEarningObjectTest, ItsOwnPeriodWaitsTenToElevenSeconds) {
    CustomUserData::AddCompletedArt("Dawn");
    GoldEarningObject& earner = Earner("Dawn", 10, 9);
    const double coin = FirstCoinAfter(earner, 12);
    EXPECT_GE(coin, 10.0);
    EXPECT_LE(coin, 11.0 + 1.0 / 60);
}

TEST_F(GoldEarningObjectTest, PaysWhileTheGameIsFrozen) {
    CustomUserData::AddCompletedArt("Dawn");
    GoldEarningObject& earner = Earner("Dawn", 10);
    engine.SetTimeScale(0);
    EXPECT_GT(FirstCoinAfter(earner, 6), 0);
}

// Decided at start: a painting completed later earns from the next menu start.
TEST_F(GoldEarningObjectTest, AnUncompletedPaintingNeverPays) {
    GoldEarningObject& earner = Earner("Dawn", 10);
    // This step lets the earner start while "Dawn" is still uncompleted.
    engine.Step();
    CustomUserData::AddCompletedArt("Dawn");
    // A paying earner with this period shows its coin within about 5 s, so 12 s without one is not
    // just a late coin.
    EXPECT_EQ(FirstCoinAfter(earner, 12), -1);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0);
}

TEST_F(GoldEarningObjectTest, TheGoldLabelShowsTheBalanceFromItsStartOn) {
    CustomUserData::AddGoldNumber(42);
    ShowGoldNumber* shown = nullptr;
    engine.Build([&] {
        engine::GameObject& object = engine.CreateGameObject("Gold");
        shown = &object.AddComponent<ShowGoldNumber>();
        shown->goldNumter = object.AddComponent<engine::ui::Text>();
    });
    engine.Step();
    EXPECT_EQ(shown->goldNumter->text, "Gold: 42");
    // No step follows, so the label has to change within this call: 42 - 40 = 2.
    CustomUserData::AddGoldNumber(-40);
    EXPECT_EQ(shown->goldNumter->text, "Gold: 2");
}

}  // namespace
