// Offline gold and its popup: the amount from the earning objects' rate and the time away, and
// when the coins popup shows.

#include "progression/gold/gold_manager.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/ui/text.h"
#include "progression/gold/coins_popup.h"
#include "progression/gold/gold_earning_object.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Preferences;

// Menu scenes are built from short lists of paintings, credited with a given number of seconds
// away, and then checked for the balance and the popup. Two lifetimes are kept apart: preferences
// stand for the installation, and the game's static state stands for the process. Destroying a
// Menu and building another is a return to the menu within one process, while NewProcess between
// them makes it a restart. A painting's completion has to be stored before the Menu's first step,
// because the earning objects decide at their start whether they earn.
struct Painting {
    const char* picture;
    int income;
    bool completed;
};

// A new application process as far as the game's static state goes.
void NewProcess() {
    CustomUserData::ResetStaticState();
    // Listeners are held in a static list that outlives the scenes, so it is emptied separately.
    CustomUserData::addingGold.Clear();
    GoldManager::ResetStaticState();
    Singleton<GoldManager>::ResetStaticState();
}

// A menu scene: the gold manager with its label, a closed coins popup, and an earning object
// for each painting.
struct Menu {
    explicit Menu(const std::vector<Painting>& paintings) {
        engine.Build([&] {
            engine::GameObject& popupObject = engine.CreateGameObject("CoinsPopup");
            popup = &popupObject.AddComponent<CoinsPopup>();
            popup->coinsText = popupObject.CreateChild("Coins").AddComponent<engine::ui::Text>();
            // Closed from the beginning, so an active popup later can only have been opened by the
            // code under test.
            popupObject.SetActive(false);
            for (const Painting& painting : paintings) {
                if (painting.completed) CustomUserData::AddCompletedArt(painting.picture);
                auto& earner =
                    engine.CreateGameObject(painting.picture).AddComponent<GoldEarningObject>();
                earner.incomeValue = painting.income;
                // The picture is copied into a std::string, so the lambda does not depend on the
                // caller's table.
                earner.paintingPrefab = [name = std::string(painting.picture)] { return name; };
            }
            engine::GameObject& manager = engine.CreateGameObject("GoldManager");
            gold = &manager.AddComponent<GoldManager>();
            gold->goldText = manager.CreateChild("Balance").AddComponent<engine::ui::Text>();
        });
        // The components start in this step, so a finished Menu is ready for AddGoldOffline.
        engine.Step();
    }
    bool PopupShown() const { return popup->gameObject().activeSelf(); }
    std::string PopupText() const { return popup->coinsText->text; }

    // Owns the scene; the two pointers below are valid only as long as this Menu lives.
    engine::Engine engine;
    GoldManager* gold = nullptr;
    CoinsPopup* popup = nullptr;
};

class GoldManagerTest : public ::testing::Test {
  protected:
    GoldManagerTest() { NewProcess(); }
    // The body runs before `prefs` is destroyed, so this reset, like the one in the constructor,
    // happens under the test preferences.
    ~GoldManagerTest() override { NewProcess(); }
    engine::ScopedTestPreferences prefs;
};

TEST_F(GoldManagerTest, OfflineGoldIsHalfTheCompletedPaintingsRateForAtMostThreeHours) {
    struct Case {
        const char* what;
        std::vector<Painting> paintings;
        float seconds;
        int gold;
    };
    const Case cases[] = {
        {"two paintings, 1 hour", {{"Dawn", 10, true}, {"Dusk", 20, true}}, 3600, 13500},
        {"two paintings, 5 hours count as 3",
         {{"Dawn", 10, true}, {"Dusk", 20, true}},
         18000,
         40500},
        {"an uncompleted painting earns nothing",
         {{"Dawn", 10, true}, {"Dusk", 20, false}},
         3600,
         4500},
        {"no earning object", {}, 3600, 0},
        {"a clock set back pays nothing", {{"Dawn", 10, true}}, -3600, 0},
        {"a fraction is cut off", {{"Dawn", 3, true}}, 3, 1},  // 3 s × 3/4 per s × 0.5 = 1.125
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the gold and completed paintings of the row before would carry over, and
        // "Dusk" would still count as completed in the row where it should not.
        Preferences::DeleteAll();
        NewProcess();
        Menu menu(c.paintings);
        // The rate is a quarter of the summed income: (10 + 20) / 4 = 7.5 per second, and 3600 ×
        // 7.5 × 0.5 = 13500. Five hours are cut to 10800 s, which gives 40500.
        menu.gold->AddGoldOffline(c.seconds);
        EXPECT_EQ(CustomUserData::GetGoldNumber(), c.gold);
        EXPECT_EQ(menu.gold->goldText->text, std::to_string(c.gold));
    }
}

TEST_F(GoldManagerTest, TheFirstCreditShowsNoPopupThenOnePerProcess) {
    const std::vector<Painting> paintings = {{"Dawn", 10, true}};
    // Each call builds and destroys a whole scene but leaves preferences and static state alone,
    // so consecutive calls are menu starts of one process.
    const auto menuStart = [&] {
        Menu menu(paintings);
        menu.gold->AddGoldOffline(600);  // 600 × 2.5 × 0.5
        return menu.PopupShown() ? menu.PopupText() : std::string("none");
    };
    EXPECT_EQ(menuStart(), "none");  // the installation's first credit
    EXPECT_TRUE(CustomUserData::CheckIfAppGeneralInfoContains("FirstAppStartup"));
    EXPECT_EQ(Preferences::GetInt("NewGameInstance"), 1);
    EXPECT_EQ(menuStart(), "none") << "back from the first run: no welcome back";
    Preferences::SetInt("NewGameInstance", 0);  // the quit
    NewProcess();
    // This is the third credit, yet the popup names only its own 750, not the sum with the earlier
    // ones.
    EXPECT_EQ(menuStart(), "750");
    EXPECT_EQ(Preferences::GetInt("NewGameInstance"), 1);
    EXPECT_EQ(menuStart(), "none");  // back to the menu in the same process
}

TEST_F(GoldManagerTest, NothingGatheredShowsNoPopupButUsesTheProcessTurn) {
    // Marks the first credit as already past; otherwise that alone would keep the popup closed and
    // the test would show nothing about an empty credit.
    CustomUserData::AddEntryToAppGeneralInformation("FirstAppStartup");
    Menu menu({{"Dawn", 10, false}});
    menu.gold->AddGoldOffline(3600);
    EXPECT_FALSE(menu.PopupShown());
    EXPECT_EQ(Preferences::GetInt("NewGameInstance"), 1);
}

// A process that never quit cleanly (a crash, a kill) leaves "NewGameInstance" at 1.
TEST_F(GoldManagerTest, AProcessThatDidNotQuitCleanlyDoesNotHideTheNextPopup) {
    CustomUserData::AddEntryToAppGeneralInformation("FirstAppStartup");
    // The flag is 1 as after an earlier menu start, but the static state is fresh, so the flag
    // alone must not suppress the popup.
    Preferences::SetInt("NewGameInstance", 1);
    Menu menu({{"Dawn", 10, true}});
    menu.gold->AddGoldOffline(600);
    EXPECT_TRUE(menu.PopupShown());
}

TEST_F(GoldManagerTest, TheLastManagerToStartIsTheOnlyGoldListener) {
    // Both menus stay alive with an engine each, yet share the one static listener list. The
    // second start replaces the first manager's entry, which is why the first label stays at "0".
    Menu first({});
    Menu second({});
    CustomUserData::AddGoldNumber(120);
    EXPECT_EQ(first.gold->goldText->text, "0");
    EXPECT_EQ(second.gold->goldText->text, "120");
    EXPECT_EQ(CustomUserData::addingGold.size(), 1u);
}

}  // namespace
