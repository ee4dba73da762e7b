/*
 * Checks the texts that the analytics enums turn into and the values the shared run context
 * returns to on reset.
 */
#include "gameplay/run/global_infos.h"

#include <gtest/gtest.h>

namespace {

using Kivomar::Framework::SongType;
using Kivomar::Framework::UnlockType;

TEST(GlobalEnumInfos, StringFormsMatchTheAnalyticsTexts) {
    EXPECT_EQ(GlobalEnumInfos::ConvertEnumToString(UnlockType::YourSong), "");
    EXPECT_EQ(GlobalEnumInfos::ConvertEnumToString(UnlockType::SoftCurrency), "currency_soft");
    // A bare number cast to the enum gives empty text instead of failing, the same answer as
    // YourSong.
    EXPECT_EQ(GlobalEnumInfos::ConvertEnumToString(static_cast<UnlockType>(42)), "");
    EXPECT_EQ(GlobalEnumInfos::ConvertEnumToString(SongType::LocalSong), "user_song");
    EXPECT_EQ(
        GlobalEnumInfos::ConvertEnumToString(GlobalEnumInfos::ItemSource::ResultSceneSuggestion),
        "result_scene");
    EXPECT_EQ(GlobalEnumInfos::ConvertEnumToString(GlobalEnumInfos::ScreenType::continue_game),
              "continue_game");
    EXPECT_EQ(GlobalEnumInfos::ConvertEnumToString(GlobalEnumInfos::AdEventType::UnlockSong),
              "unlocksong");
}

TEST(GlobalInfos, StartsWithNothingDefined) {
    // Two fields are changed first, so the checks show that Reset restores them and does not
    // merely leave initial values alone. The text fields fall back to a placeholder, not to an
    // empty string, and ableToContinue to true.
    GlobalInfos::UpdateSongId("x");
    GlobalInfos::UpdateAbleToContinue(false);
    GlobalInfos::Reset();
    EXPECT_EQ(GlobalInfos::songId, "Not Defined Yet");
    EXPECT_EQ(GlobalInfos::artFileName, "Not Defined Yet");
    EXPECT_EQ(GlobalInfos::obstacle, "Not Defined Yet");
    EXPECT_EQ(GlobalInfos::screenType, GlobalEnumInfos::ScreenType::home);
    EXPECT_TRUE(GlobalInfos::ableToContinue);
}

}  // namespace
