#include "progression/gallery/painting_plate.h"

#include "content/library/painting_table.h"

#include <gtest/gtest.h>

namespace {

TEST(PaintingPlate, SaysWhereThePlayerStandsWithThePainting) {
    struct Case {
        bool unlocked, completed;
        float percent;
        const char* says;
    };
    const Case cases[] = {
        {false, false, 0, "Locked"},
        {true, false, 0, "Not started"},
        {true, false, 43.7f, "43% painted"},
        // A last run that reached the end but did not finish it still reads as unfinished.
        {true, false, 100, "99% painted"},
        {true, true, 100, "Completed"},
        {false, true, 100, "Completed"},  // completed counts whatever the lock says
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaintingPlate::StateText(c.unlocked, c.completed, c.percent), c.says)
            << c.unlocked << c.completed << " " << c.percent;
}

TEST(PaintingPlate, NamesThePaintingInWords) {
    EXPECT_EQ(PaintingTitle("DawnHills"), "Dawn Hills");
    EXPECT_EQ(PaintingTitle("QuietGrid"), "Quiet Grid");
    EXPECT_EQ(PaintingTitle("Player_Song"), "Player Song");
    EXPECT_EQ(PaintingTitle("Tidemark"), "Tidemark");
    EXPECT_EQ(PaintingTitle(""), "");
}

}  // namespace
