/*
 * Checks that SetStar(n) turns on the first n of three stars and copes with a star that has no
 * image. The fixture builds the stars by hand, and their order in m_stars decides which count as
 * first.
 */
#include "framework/ui/star_list.h"

#include "platform/engine/engine.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class StarListTest : public ::testing::Test {
  protected:
    StarListTest() {
        engine::GameObject& row = engine.CreateGameObject("Stars");
        list = &row.AddComponent<StarList>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& object = row.CreateChild("Star");
            Star& star = object.AddComponent<Star>();
            star.m_Image = &object.AddComponent<engine::ui::Image>();
            list->m_stars.emplace_back(star);
        }
    }
    std::array<bool, 3> Shown() const {
        return {list->m_stars[0]->IsOn(), list->m_stars[1]->IsOn(), list->m_stars[2]->IsOn()};
    }

    engine::Engine engine;
    StarList* list = nullptr;
};

TEST_F(StarListTest, TheFirstNumStarsAreOn) {
    struct Case {
        int num;
        std::array<bool, 3> on;
    };
    // Numbers outside 0 to 3 are accepted: 5 turns on all three stars and -1 none.
    const std::vector<Case> cases = {
        {0, {false, false, false}}, {1, {true, false, false}}, {2, {true, true, false}},
        {3, {true, true, true}},    {5, {true, true, true}},   {-1, {false, false, false}},
    };
    for (const Case& c : cases) {
        list->SetStar(3);  // from all on, so every star must be set each time
        list->SetStar(c.num);
        EXPECT_EQ(Shown(), c.on) << "SetStar(" << c.num << ")";
    }
}

TEST_F(StarListTest, AStarWithoutAnImageReadsOffAndIsSkipped) {
    // The gap is in the middle, so the third star shows that the loop goes on past it.
    list->m_stars[1]->m_Image = nullptr;
    list->SetStar(3);
    EXPECT_EQ(Shown(), (std::array<bool, 3>{true, false, true}));
}

}  // namespace
