// The home screen's painting selector: which painting it picks for the next run, the first-two
// rule, and its arrows.

#include "progression/gallery/show_actual_art.h"

#include "core/store/custom_user_data.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

// A selector over four paintings, A to D, with its image and text elements. Nothing is chosen
// until a test makes a call, so each test sets its own starting point.
class ShowActualArtTest : public ::testing::Test {
  protected:
    ShowActualArtTest() {
        CustomUserData::ResetStaticState();
        // A name that no painting here has, so a run's painting that was left alone can be told
        // from one that was chosen.
        GlobalInfos::artFileName = "Previous";
        selector = &engine.CreateGameObject("Art").AddComponent<ShowActualArt>();
        for (const char* name : {"A", "B", "C", "D"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            selector->images.push_back(sprite);
        }
        selector->hiddenArt = std::make_shared<engine::Sprite>();
        // Named so that Shown can tell the cover of a locked painting from the paintings
        // themselves.
        selector->hiddenArt->name = "Hidden";
        selector->lockedColour = std::make_shared<engine::Material>();
        selector->actualImage = engine.CreateGameObject("Image").AddComponent<engine::ui::Image>();
        selector->text = engine.CreateGameObject("Text").AddComponent<engine::ui::Text>();
    }
    ~ShowActualArtTest() override {
        CustomUserData::ResetStaticState();
        Singleton<ShowActualArt>::ResetStaticState();
    }
    // Reads the image element and not the list, because the two part ways on a locked painting:
    // the number points at C while the image shows Hidden.
    std::string Shown() const { return selector->actualImage->sprite->name; }

    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
    ShowActualArt* selector = nullptr;
};

// The search takes the first painting that is not completed: with A and B done it stops at index
// 2. Whether C is open then decides between showing it and hiding it. With nothing left to paint
// it settles on index 1, neither the first nor the last.
TEST_F(ShowActualArtTest, AtStartItShowsTheFirstPaintingNotCompletedFromTheStart) {
    struct Case {
        const char* what;
        std::vector<const char*> completed;
        std::vector<const char*> unlocked;
        int number;         // actualNumber
        const char* shown;  // its image element
        const char* art;    // the next run's painting
        // Counts from one, so index 2 of four reads 3/4, also when the painting is hidden.
        const char* counter;
        bool grey;  // an unfinished painting under the locked tint
    };
    const Case cases[] = {
        {"a fresh collection: the first, unlocked at once", {}, {}, 0, "A", "A", "1/4", true},
        {"the first two done, the third open", {"A", "B"}, {"C"}, 2, "C", "C", "3/4", true},
        {"the first two done, the third locked: hidden, the run's painting kept",
         {"A", "B"},
         {},
         2,
         "Hidden",
         "Previous",
         "3/4",
         true},
        {"every painting done: the second", {"A", "B", "C", "D"}, {}, 1, "B", "B", "2/4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preferences go first, so that the reset store cannot take up the completed and
        // unlocked paintings of the row before.
        engine::Preferences::DeleteAll();
        CustomUserData::ResetStaticState();
        GlobalInfos::artFileName = "Previous";
        for (const char* name : c.completed)
            CustomUserData::AddCompletedArt(name);
        for (const char* name : c.unlocked)
            CustomUserData::UnlockPainting(name, nullptr);
        // All rows use the same selector, which still holds the number of the row before. The last
        // row starts from 2 and must end at 1, so the old selection may not influence the search.
        selector->AfterFullComlipPainting(0);
        EXPECT_EQ(selector->actualNumber, c.number);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(GlobalInfos::artFileName, c.art);
        EXPECT_EQ(selector->text->text, c.counter);
        EXPECT_EQ(selector->actualImage->material, c.grey ? selector->lockedColour : nullptr);
    }
}

// Index 1 opens by being chosen, index 2 does not. The locked choice also leaves the run's
// painting at B, so a run cannot start on a hidden one, and the unlock number counts B alone.
TEST_F(ShowActualArtTest, OnlyTheFirstTwoPaintingsUnlockByBeingShown) {
    selector->ChooseImage(1);
    EXPECT_TRUE(CustomUserData::CheckIfArtUnlocked("B"));
    selector->ChooseImage(2);
    EXPECT_FALSE(CustomUserData::CheckIfArtUnlocked("C"));
    EXPECT_EQ(Shown(), "Hidden");
    EXPECT_EQ(GlobalInfos::artFileName, "B");
    EXPECT_EQ(CustomUserData::GetGalleryUnlockNumber(), 1);
}

// Five clicks to the right from 0 go 1, 2, 3 and then stay at 3: the arrows do not wrap round.
// They do pass over locked paintings, since C is never unlocked here.
TEST_F(ShowActualArtTest, TheArrowsStopAtBothEnds) {
    selector->actualNumber = 0;
    selector->LeftClick();
    EXPECT_EQ(selector->actualNumber, 0);
    for (int i = 0; i < 5; ++i)
        selector->RightClick();
    EXPECT_EQ(selector->actualNumber, 3);
    selector->LeftClick();
    EXPECT_EQ(selector->actualNumber, 2);
}

// "B" is contained in both the second name and the fourth, now "AB", and the later match wins. A
// name that is part of another can therefore select the other painting, depending on their order.
TEST_F(ShowActualArtTest, FindingAPaintingByNameSelectsTheLastThatContainsIt) {
    selector->images[3]->name = "AB";
    selector->FindAndSetUpArt("B");
    EXPECT_EQ(selector->actualNumber, 3);
}

}  // namespace
