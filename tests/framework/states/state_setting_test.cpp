// The settings state's reset: what it deletes, what it keeps, and the home screen it goes to.

#include "flow_fixture.h"

#include "core/catalogue/level_stars.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/preferences.h"

namespace states_test {
namespace {

TEST_F(FlowTest, AResetLeavesTheSongsWithoutStarsUnderAHomeScreenBuiltAfresh) {
    // A best of three stars, a played tutorial and a setting, from earlier runs.
    TapSong("free");
    Settle();
    game().perf.Stars = 3;
    game().finish = true;
    Settle();
    Screen<ResultScreenController>().Home();
    Settle();
    ASSERT_EQ(Song("free")->Star(), 3);
    CustomUserData::AddPlayTimes();
    userData().SetTutorialStep(2);
    player_settings::SetMusicVolume(0.25f);

    const engine::Ref<HomeUI> before(Screen<HomeUI>());
    Screen<HomeUI>().UI_SettingClick();
    Settle();
    Screen<SettingController>().Reset();
    Settle();
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_FALSE(before) << "the old home screen is gone";
    EXPECT_EQ(Song("free")->Star(), 0) << "the catalogue reads its stars again";
    EXPECT_EQ(GetLevelStars(Song("free")->Level()), 0);
    EXPECT_EQ(CustomUserData::GetStarsNumber(), 0);
    EXPECT_NE(CustomUserData::TutorialCompleted(), 0) << "the tutorial stays played";
    EXPECT_EQ(userData().TutorialStep(), 2);
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), 0.25f) << "settings are not progress";
}

}  // namespace
}  // namespace states_test
