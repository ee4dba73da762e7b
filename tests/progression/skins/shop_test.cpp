// The skin shop: the starting skin, buying, claiming, the day badges and the glows, on a shop of
// three entries built here.

#include "progression/skins/items_management.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/gold/gold_manager.h"
#include "progression/skins/notification_manager.h"
#include "progression/skins/skin_item.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// A small shop is built from hand-made entries, its entries are tapped through OnClick, and the
// results are read from the stored user data, the entry's own badges, glow and tint, and the
// notification service. ItemsManagement sits on the parent of the entries and gets its skin list
// while the scene is built; entries and skins are matched by name. User data, the singletons and
// the service are static, so the fixture resets or replaces them before each test. A shop can be
// destroyed and opened again within one test to check what carries over.
constexpr const char* kNoBus = "unix:path=/nonexistent/tidemark-test-bus";

std::shared_ptr<SkinsData> ThreeSkins() {
    auto data = std::make_shared<SkinsData>();
    // `value` depends on the category: a price in gold for Gold skins, a number of days for Daily
    // ones. Ember therefore costs 400 gold, and Aurora waits 3 days.
    const auto skin = [](const char* name, SkinCategory category, int value, int income) {
        SkinInfo info;
        info.shopItem.itemName = name;
        info.skinCategory = category;
        info.value = value;
        info.income = income;
        return info;
    };
    // Driftwood comes first because the first entry is the one a fresh install starts with.
    data->skins = {skin("Driftwood", SkinCategory::Gold, 0, 10),
                   skin("Ember", SkinCategory::Gold, 400, 25),
                   skin("Aurora", SkinCategory::Daily, 3, 30)};
    return data;
}

class ShopTest : public ::testing::Test {
  protected:
    ShopTest() {
        CustomUserData::ResetStaticState();
        ItemsManagement::ResetStaticState();
        Singleton<GoldManager>::ResetStaticState();
        Singleton<NotificationManager>::ResetStaticState();
        // The bus path does not exist, so the tests look at what the service has scheduled and not
        // at a desktop. The service is replaced for each test, so notices kept by an earlier one
        // are not counted.
        NotificationManager::UseService(std::make_unique<engine::sdk::LocalNotifications>(
            std::make_unique<engine::sdk::DesktopNotifier>(kNoBus)));
    }
    // Drops the static service while the preferences, log and engine of this fixture still exist,
    // because the members are destroyed after this body.
    ~ShopTest() override { NotificationManager::UseService(nullptr); }

    // Gives an entry exactly five children: Glow, Preview, Income, Cost and Daily. Effects()
    // subtracts that number, so a part added here has to be counted there too.
    SkinItem& AddEntry(GameObject& items, const std::string& name) {
        GameObject& entry = items.CreateChild(name);
        auto& item = entry.AddComponent<SkinItem>();
        item.itemName = name;
        item.activeGlow = entry.CreateChild("Glow").AddComponent<ui::Image>();
        item.skinView = entry.CreateChild("Preview").AddComponent<ui::Image>();
        item.incomeText = entry.CreateChild("Income").AddComponent<ui::Text>();
        GameObject& cost = entry.CreateChild("Cost");
        item.itemCostTxt = cost.AddComponent<ui::Text>();
        GameObject& daily = entry.CreateChild("Daily");
        item.dailyCostTxt = daily.AddComponent<ui::Text>();
        item.cost = cost;
        item.daily = daily;
        // Both prefabs are empty because the tests only count them as children of the entry.
        item.unlockAnimation = {"Unlocked", [](GameObject&) {}};
        item.dailySkinUnlock = {"Claim", [](GameObject&) {}};
        return item;
    }

    // The shop as the menu builds it; it closes itself once awake.
    void OpenMenu() {
        engine.Build([&] {
            GameObject& panel = engine.CreateGameObject("ShopPanel");
            // An alpha other than 1 makes it visible that the shop sets it back to 1 itself.
            panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.3f);
            GameObject& items = panel.CreateChild("Items");
            driftwood = &AddEntry(items, "Driftwood");
            ember = &AddEntry(items, "Ember");
            aurora = &AddEntry(items, "Aurora");
            items.AddComponent<ItemsManagement>().skinsData = ThreeSkins();
            shop = &panel;
        });
        // The build has left the panel inactive, so it is opened by hand before the step that the
        // tests rely on.
        shop->SetActive(true);
        engine.Step();
    }

    static bool Glows(const SkinItem* item) { return item->activeGlow->gameObject().activeSelf(); }
    static bool Shown(const engine::Ref<GameObject>& badge) { return badge->activeSelf(); }
    // The result is unsigned, so an entry with fewer than five children would give a huge number,
    // not a negative one.
    static size_t Effects(const SkinItem* item) {
        return item->gameObject().childCount() - 5;  // past its own five parts
    }

    // Declared first of the members and so destroyed last: the engine and its scene come and go
    // under the test preferences.
    engine::ScopedTestPreferences prefs;
    engine::LogCapture log;
    engine::Engine engine;
    GameObject* shop = nullptr;
    SkinItem* driftwood = nullptr;
    SkinItem* ember = nullptr;
    SkinItem* aurora = nullptr;
};

TEST_F(ShopTest, AFreshInstallStartsWithTheFirstSkinInUseAndTheShopClosed) {
    // Built by hand instead of through OpenMenu, which would reopen the panel before its closed
    // state could be checked.
    engine.Build([&] {
        GameObject& panel = engine.CreateGameObject("ShopPanel");
        panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.3f);
        GameObject& items = panel.CreateChild("Items");
        driftwood = &AddEntry(items, "Driftwood");
        ember = &AddEntry(items, "Ember");
        items.AddComponent<ItemsManagement>().skinsData = ThreeSkins();
        shop = &panel;
    });
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_FLOAT_EQ(shop->GetComponent<ui::CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(CustomUserData::GetCurrentSkin(), "Driftwood");
    // Each name is stored with a comma in front, so even a single entry begins with one.
    EXPECT_EQ(CustomUserData::GetAllUnlockedSkins(), ",Driftwood");
    EXPECT_TRUE(Glows(driftwood));
    EXPECT_FALSE(Glows(ember));
    EXPECT_EQ(driftwood->skinView->color, engine::Color::White());
    EXPECT_EQ(ember->skinView->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ember->itemCostTxt->text, "400");
    EXPECT_EQ(ember->incomeText->text, "25");
    EXPECT_TRUE(Shown(ember->cost));
    EXPECT_FALSE(Shown(driftwood->cost));
}

TEST_F(ShopTest, AGoldSkinIsBoughtOnlyWithEnoughGold) {
    CustomUserData::AddGoldNumber(350);
    OpenMenu();
    ember->OnClick();
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 350);
    EXPECT_FALSE(CustomUserData::CheckIfSkinIsUnlocked("Ember"));
    EXPECT_EQ(CustomUserData::GetCurrentSkin(), "Driftwood");
    EXPECT_EQ(Effects(ember), 0u);

    // 350 + 50 is exactly the price of 400: a balance equal to the price is enough and leaves 0.
    CustomUserData::AddGoldNumber(50);
    ember->OnClick();
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0);
    EXPECT_TRUE(CustomUserData::CheckIfSkinIsUnlocked("Ember"));
    EXPECT_EQ(CustomUserData::GetCurrentSkin(), "Ember");
    EXPECT_TRUE(Glows(ember));
    EXPECT_FALSE(Glows(driftwood));
    EXPECT_FALSE(Shown(ember->cost));
    EXPECT_EQ(ember->skinView->color, engine::Color::White());
    EXPECT_EQ(Effects(ember), 1u);
    // The unlock effect lasts about 5 s: still there at 4.9 s, gone by 5.1 s.
    engine.RunFor(4.9);
    EXPECT_EQ(Effects(ember), 1u);
    engine.RunFor(0.2);
    EXPECT_EQ(Effects(ember), 0u);
}

// One row gives the days counted so far, the badge text expected for them and whether the skin can
// be claimed.
struct DailyCase {
    int days;
    const char* badge;
    bool claimable;
};

class DailySkinTest : public ShopTest, public ::testing::WithParamInterface<DailyCase> {};

// Aurora waits for 3 days.
TEST_P(DailySkinTest, CountsDownItsDaysThenIsClaimedFree) {
    const DailyCase c = GetParam();
    // The badge shows what is left of the 3 days: 1 counted gives "2 days", 2 give the singular "1
    // day", and 3 or more give "Ready".
    CustomUserData::AddDaysNumber(c.days);
    OpenMenu();
    EXPECT_EQ(aurora->dailyCostTxt->text, c.badge);
    EXPECT_TRUE(Shown(aurora->daily));
    EXPECT_FALSE(Shown(aurora->cost));
    EXPECT_EQ(aurora->skinView->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(static_cast<bool>(aurora->currentDailyUnlock), c.claimable);
    // Used only up to the tap; further down the service it comes from is replaced.
    const auto& scheduled = NotificationManager::Service().scheduled();
    ASSERT_EQ(scheduled.size(), c.claimable ? 1u : 0u);
    if (c.claimable) {
        EXPECT_EQ(scheduled[0].content.title, "New skin unlocked!");
        EXPECT_EQ(scheduled[0].content.body, "Aurora has just been unlocked!");
        const auto delay = scheduled[0].due - engine::sdk::LocalNotifications::Clock::now();
        // The notice is due 3 hours and 50 seconds after scheduling, 10850 s in all. The tolerance
        // of 5 s covers the real time that passes before this check.
        EXPECT_NEAR(std::chrono::duration<double>(delay).count(), 3 * 3600 + 50, 5);
    }

    // The same tap is made in every case; before its days are over it must leave the skin locked
    // and Driftwood in use.
    aurora->OnClick();
    engine.Step();  // the claim marker goes at the frame's end
    EXPECT_EQ(CustomUserData::CheckIfSkinIsUnlocked("Aurora"), c.claimable);
    EXPECT_EQ(CustomUserData::GetCurrentSkin(), c.claimable ? "Aurora" : "Driftwood");
    EXPECT_EQ(Glows(aurora), c.claimable);
    EXPECT_FALSE(static_cast<bool>(aurora->currentDailyUnlock));
    // With the claim marker gone, the one child left over after a claim is the unlock effect.
    EXPECT_EQ(Effects(aurora), c.claimable ? 1u : 0u);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0);

    // At the next opening an owned skin is neither offered again nor announced.
    engine.Destroy(*shop);
    // Lets the old shop go before the next is built. The entry pointers are not to be used again
    // until OpenMenu sets them anew.
    engine.Step();
    // Clears the stored notices before a new service is made, so the zero below speaks only of
    // what the second opening schedules.
    engine::Preferences::DeleteKey(engine::sdk::LocalNotifications::kStoreKey);
    NotificationManager::UseService(std::make_unique<engine::sdk::LocalNotifications>(
        std::make_unique<engine::sdk::DesktopNotifier>(kNoBus)));
    OpenMenu();
    EXPECT_EQ(static_cast<bool>(aurora->currentDailyUnlock), false);
    EXPECT_EQ(NotificationManager::Service().scheduled().size(), 0u);
    EXPECT_EQ(aurora->dailyCostTxt->text, c.claimable ? "Ready" : c.badge);
}

// 5 days lie beyond the cost of 3 and are expected to behave just like exactly 3.
INSTANTIATE_TEST_SUITE_P(Days, DailySkinTest,
                         ::testing::Values(DailyCase{1, "2 days", false},
                                           DailyCase{2, "1 day", false},
                                           DailyCase{3, "Ready", true}, DailyCase{5, "Ready", true},
                                           // A damaged count waits the whole cost.
                                           DailyCase{INT_MIN, "3 days", false}));

TEST_F(ShopTest, TappingAnOwnedSkinOnlyPutsItInUse) {
    // Unlocked before the shop first starts, which is why Ember stands ahead of the starting skin
    // in the stored list checked below.
    CustomUserData::UnlockSkin("Ember");
    CustomUserData::AddGoldNumber(1000);
    OpenMenu();
    ember->OnClick();
    EXPECT_EQ(CustomUserData::GetCurrentSkin(), "Ember");
    EXPECT_TRUE(Glows(ember));
    EXPECT_FALSE(Glows(driftwood));
    driftwood->OnClick();
    EXPECT_EQ(CustomUserData::GetCurrentSkin(), "Driftwood");
    EXPECT_TRUE(Glows(driftwood));
    EXPECT_FALSE(Glows(ember));
    // Ember's price of 400 is well within the balance, so an untouched 1000 shows that an owned
    // skin is not paid for again.
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 1000);
    EXPECT_EQ(CustomUserData::GetAllUnlockedSkins(), ",Ember,Driftwood");
    EXPECT_EQ(Effects(ember) + Effects(driftwood), 0u);
}

// A claimable skin found at every shop start schedules its notice once.
TEST_F(ShopTest, ReopeningTheMenuDoesNotStackNotices) {
    CustomUserData::AddDaysNumber(3);
    OpenMenu();
    // The service is kept here, unlike in the daily test, so a second notice for Aurora would add
    // to the first and make the count 2.
    engine.Destroy(*shop);
    engine.Step();
    OpenMenu();
    EXPECT_EQ(NotificationManager::Service().scheduled().size(), 1u);
}

}  // namespace
