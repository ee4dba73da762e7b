// The run's paddle wears the current skin, and the run's gold follows its income.

#include "progression/skins/paddle_skin_controller.h"

#include "core/store/custom_user_data.h"
#include "gameplay/paddle/paddle_contacts.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds a fresh engine for each stored skin name, lets the paddle dress itself in one step, and
// compares the child it gained and the run's income with the table. A name that is empty or not in
// the skin list falls back to the list's first entry, so the order here matters.
std::shared_ptr<SkinsData> Skins() {
    auto data = std::make_shared<SkinsData>();
    // Only the first entry names std::pair; it fixes the element type that the braced entries
    // after it are converted to.
    for (const auto& [name, income] : {std::pair{"Driftwood", 10}, {"Coral", 15}, {"Ember", 25}}) {
        SkinInfo skin;
        skin.shopItem.itemName = name;
        skin.income = income;
        // The suffix keeps the prefab's name different from the skin's, so a check cannot pass by
        // mixing up the two.
        skin.inGamePrefab = {std::string(name) + "Look", [](engine::GameObject&) {}};
        data->skins.push_back(skin);
    }
    return data;
}

TEST(PaddleSkinController, ThePaddleWearsTheCurrentSkinAndEarnsItsIncome) {
    struct Case {
        const char* current;
        const char* worn;
        int income;
    };
    const Case cases[] = {{"Ember", "EmberLook", 25},
                          {"Coral", "CoralLook", 15},
                          {"", "DriftwoodLook", 10},  // never chose one: the starting skin
                          {"Retired", "DriftwoodLook", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Made anew for each row, so no row sees the skin chosen by the one before.
        engine::ScopedTestPreferences prefs;
        CustomUserData::SetCurrentSkin(c.current);
        // Cleared because it is static: "DriftwoodLook" comes twice in a row, and a leftover 10
        // would satisfy the second.
        GlobalInfos::currentIncomeValue = 0;
        engine::Engine engine;
        engine::GameObject* paddle = nullptr;
        engine.Build([&] {
            paddle = &engine.CreateGameObject("PaddleInGameSkin");
            paddle->AddComponent<PaddleInGameSkin>();
            auto& dresser = paddle->AddComponent<PaddleSkinController>();
            dresser.skinsData = Skins();
            dresser.paddleTransform = paddle->transform();
        });
        engine.Step();
        // An assertion rather than an expectation, since child(0) below needs the child to exist.
        ASSERT_EQ(paddle->childCount(), 1u);
        EXPECT_EQ(paddle->child(0).name(), c.worn);
        EXPECT_EQ(GlobalInfos::currentIncomeValue, c.income);
        EXPECT_EQ(paddle->GetComponent<PaddleInGameSkin>()->GetPaddleSkinName() + "Look", c.worn);
    }
    GlobalInfos::currentIncomeValue = 0;
}

}  // namespace
