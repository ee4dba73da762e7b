// The states' bindings to their screens, and what the settings and tutorial screens lead to.

#include "flow_fixture.h"

#include "core/catalogue/level_stars.h"
#include "framework/ui/skin_loader.h"
#include "framework/ui/skin_manager.h"
#include "gameplay/settings/player_settings.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/preferences.h"

namespace states_test {
namespace {

using engine::Preferences;
using ScreenBindingsTest = FlowTest;

// Entering the result state has already bound the screen, so the explicit BindController() is the
// second binding. If binding merely added callbacks, each list would hold two and one tap would
// run its action twice.
TEST_F(ScreenBindingsTest, BindingTheResultScreenTwiceLeavesEachCallbackOnce) {
    TapSong("free");
    Settle();
    game().finish = true;
    Settle();
    ASSERT_EQ(Current(), "StateResult");
    State<StateResult>().BindController();
    ResultScreenController& screen = Screen<ResultScreenController>();
    EXPECT_EQ(screen.OnHomeClick.size(), 1u);
    EXPECT_EQ(screen.OnPreviewClick.size(), 1u);
    EXPECT_EQ(screen.OnRestart.size(), 1u);
    EXPECT_EQ(screen.OnStartGame.size(), 1u);
    // The counts alone would also fit a callback that leads nowhere, so one of the remaining ones
    // is used.
    screen.Restart();
    EXPECT_EQ(Current(), "StatePlay");
}

// Every kind of progress gets a value other than its default first, so that a missing key or a
// zero afterwards can only come from the reset.
TEST_F(ScreenBindingsTest, ResettingInTheSettingsDeletesAllProgressAndGoesBack) {
    CustomUserData::AddStarsNumber(5);
    CustomUserData::SaveSongUnlocked("Locked");
    Preferences::SetInt(LevelStarKey(2), 3);
    Preferences::SetFloat("Meadow", 40);
    userData().SetSkin("pack02");
    userData().Save();
    Screen<HomeUI>().UI_SettingClick();
    Settle();
    ASSERT_EQ(Current(), "StateSetting");
    Screen<SettingController>().Reset();
    EXPECT_EQ(Current(), "StateHome");
    // An empty history shows that the settings were popped off the home screen, not that another
    // home was put on top of them.
    EXPECT_EQ(machine->HistorySize(), 0u);
    EXPECT_EQ(CustomUserData::GetStarsNumber(), 0);
    EXPECT_TRUE(CustomUserData::CheckIfTheSongIsLocked("Locked"));
    EXPECT_FALSE(Preferences::HasKey(LevelStarKey(2)));
    EXPECT_FALSE(Preferences::HasKey("Meadow"));
    // The fallback differs from "pack01", so this fails if the reset merely deletes the key
    // without saving the defaults again.
    EXPECT_EQ(Preferences::GetString(UserData::KEY_SKIN, ""), "pack01") << "saved with defaults";
    Settle();
    EXPECT_EQ(engine.scenes().GetSceneByName("settings"), nullptr);
}

// The counterpart of the test above: audio offset, volume and window size live in the same
// preferences as the progress, so a reset that simply cleared everything would lose them.
TEST_F(ScreenBindingsTest, ResettingTheProgressKeepsThePlayersSettings) {
    CustomUserData::AddStarsNumber(5);
    timing_offsets::SetAudioMs(42);
    player_settings::SetMusicVolume(0.3f);
    player_settings::SetWindow({1920, 1080});
    userData().Save();
    Screen<HomeUI>().UI_SettingClick();
    Settle();
    Screen<SettingController>().Reset();
    EXPECT_EQ(CustomUserData::GetStarsNumber(), 0);
    EXPECT_EQ(timing_offsets::AudioMs(), 42);
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), 0.3f);
    EXPECT_EQ(player_settings::Window(), (player_settings::WindowSize{1920, 1080}));
    // The kept settings must also have been written out by the reset; a value that is only right
    // in memory would still be listed here.
    EXPECT_TRUE(Preferences::UnsavedKeys().empty());
}

// One NextStep() both stores step 1 and completes the tutorial. The fallback is 0, so reading 1
// proves that the step was stored.
TEST_F(ScreenBindingsTest, ATutorialStepIsSavedAndTheCompletedTutorialGoesHome) {
    machine->ChangeState<StateTutorial>();
    Settle();
    ASSERT_EQ(Current(), "StateTutorial");
    Screen<Tutorial>().NextStep();
    EXPECT_EQ(Current(), "StateHome");
    EXPECT_EQ(Preferences::GetInt(UserData::KEY_TUTORIAL, 0), 1);
}

// The home screen comes from the interface template: switching it rebuilds the screen.
class SkinSwitchTest : public FlowTest {
  protected:
    // Runs after the base constructor and before SetUp(), so the service, both templates and the
    // menu builder are ready when the bootstrap and menu scenes load.
    SkinSwitchTest() {
        moreServices.push_back(Kivomar::HarborSDK::RegisterService<SkinManager>({}, true));
        for (const char* name : {"pack01", "pack02"}) {
            auto skin = std::make_shared<TemplateData>();
            skin->Name = name;
            // The view's name contains the skin's name, which is how the test tells the two
            // otherwise equal home screens apart.
            skin->Data.push_back(std::make_shared<ScreenData>(
                ScreenData{"Home", {std::string("HomeView ") + name, [](engine::GameObject& view) {
                                        view.AddComponent<HomeUI>();
                                    }}}));
            engine.resources().Add<TemplateData>(name, skin);
        }
        buildMenu = [](engine::Scene& scene) {
            scene.CreateGameObject("Views").AddComponent<SkinLoader>().m_ViewName = "Home";
        };
    }
    // The skins are added after the base SetUp() because the manager exists only once the
    // bootstrap scene has been loaded. Their order matters: the test expects pack02 to follow
    // pack01.
    void SetUp() override {
        FlowTest::SetUp();
        SkinManager& skins = *Bootstrap::GetService<SkinManager>();
        skins.AddSkin("pack01");
        skins.AddSkin("pack02");
    }
};

TEST_F(SkinSwitchTest, TheNextSkinIsSavedAtOnceAndItsScreenBoundOnce) {
    ASSERT_EQ(Current(), "StateHome");
    HomeUI* first = &Screen<HomeUI>();
    EXPECT_EQ(first->gameObject().name(), "HomeView pack01");
    first->NextSkin();
    EXPECT_EQ(Preferences::GetString(UserData::KEY_SKIN, ""), "pack02");
    // No frame has run since NextSkin(), so the new view has to be built, bound and found within
    // that call. After the step below, first must not be used any more.
    HomeUI& second = Screen<HomeUI>();
    EXPECT_EQ(second.gameObject().name(), "HomeView pack02");
    EXPECT_EQ(second.OnSongItemClick.size(), 1u);
    EXPECT_EQ(second.OnPreviewClick.size(), 1u);
    EXPECT_EQ(second.OnSettingClick.size(), 1u);
    EXPECT_EQ(second.OnNextSkinClick.size(), 1u);
    engine.Step();  // the old view goes at the frame's end
    EXPECT_EQ(engine.FindObjectsOfType<HomeUI>(true).size(), 1u);
    // A tap on the new view has to reach the state, which the callback counts alone do not prove.
    second.OnItemClick(Song("free"));
    EXPECT_EQ(Current(), "StatePlay");
}

}  // namespace
}  // namespace states_test
