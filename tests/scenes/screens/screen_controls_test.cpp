// The screens under a player's pointer: a press on each control reaches what it controls (no
// cover above it takes the press), the settings switches show and save the user data's
// switches, the song list scrolls by wheel and drag, its rows show each song's look, and the
// skin switch rebuilds the home screen in the next template.

#include "core/catalogue/song_repository.h"
#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/result_screen_controller.h"
#include "framework/ui/revive_controller.h"
#include "framework/ui/scroller.h"
#include "framework/ui/setting_controller.h"
#include "framework/ui/skin_loader.h"
#include "framework/ui/song_list.h"
#include "framework/ui/song_list_item.h"
#include "framework/ui/star_list.h"
#include "framework/ui/tutorial.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_names.h"
#include "scenes/screens/screen_look.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace screen_test {
namespace {

namespace names = scene_names;
using engine::Engine;
using Kivomar::Framework::SongPtr;
using Kivomar::Framework::UserData;
using Kivomar::HarborSDK::Bootstrap;

// Counts the raises of a screen controller's event, and keeps the song a song event carried.
struct Watch {
    int raised = 0;
    std::string song;
};

template <class Controller, class Event>
void Count(Engine& engine, Event Controller::*event, Watch& watch) {
    Controller* controller = engine.FindObjectOfType<Controller>();
    ASSERT_NE(controller, nullptr);
    (controller->*event).Subscribe([&watch](auto... song) {
        ++watch.raised;
        if constexpr (sizeof...(song) == 1) watch.song = (song->Name(), ...);
    });
}

struct ControlPress {
    const char* scene;
    const char* control;
    std::function<void(Engine&, Watch&)> watch;
    const char* song = "";         // the song the event must carry
    double wait = 0;               // seconds before the control shows
    const char* before = nullptr;  // a control pressed first to bring this one up
};

const ControlPress kPresses[] = {
    {names::kHome.name, "settings",
     [](Engine& e, Watch& w) { Count(e, &HomeUI::OnSettingClick, w); }},
    {names::kHome.name, "skin", [](Engine& e, Watch& w) { Count(e, &HomeUI::OnNextSkinClick, w); }},
    {names::kHome.name, "Lantern Waltz",
     [](Engine& e, Watch& w) { Count(e, &HomeUI::OnSongItemClick, w); }, "Lantern Waltz"},
    {names::kHome.name, "preview",
     [](Engine& e, Watch& w) { Count(e, &HomeUI::OnPreviewClick, w); }, "Your Songs"},
    {names::kResult.name, "home",
     [](Engine& e, Watch& w) { Count(e, &ResultScreenController::OnHomeClick, w); }},
    {names::kResult.name, "restart",
     [](Engine& e, Watch& w) { Count(e, &ResultScreenController::OnRestart, w); }},
    {names::kContinue.name, "continue",
     [](Engine& e, Watch& w) { Count(e, &ReviveController::OnContinueClick, w); }},
    {names::kContinue.name, "decline",
     [](Engine& e, Watch& w) { Count(e, &ReviveController::OnQuitClick, w); }, "", 5.5},
    // The reset asks first: its confirmation's "yes" resets.
    {names::kSettings.name, "yes",
     [](Engine& e, Watch& w) { Count(e, &SettingController::OnResetClick, w); }, "", 0, "reset"},
    {names::kSettings.name, "back",
     [](Engine& e, Watch& w) { Count(e, &SettingController::OnBackClick, w); }},
    {names::kTutorial.name, "next", [](Engine& e, Watch& w) { Count(e, &Tutorial::OnNext, w); }},
};

TEST_F(ScreenSceneTest, APressOnEachControlReachesWhatItControls) {
    GlobalInfos::adsAreReady = true;  // continuing needs a video to watch
    for (const ControlPress& press : kPresses) {
        SCOPED_TRACE(std::string(press.scene) + ": " + press.control);
        Load(press.scene);
        engine.RunFor(press.wait);
        Watch watch;
        press.watch(engine, watch);
        if (press.before != nullptr) {
            const auto first = ControlsNamed(engine, press.before);
            ASSERT_FALSE(first.empty());
            Click(CentreOf(first.front()->gameObject()));
            engine.RunFor(0.5);
        }
        const auto controls = ControlsNamed(engine, press.control);
        ASSERT_FALSE(controls.empty());
        Click(CentreOf(controls.front()->gameObject()));
        EXPECT_EQ(watch.raised, 1);
        EXPECT_EQ(watch.song, press.song);
        UnloadScreens();
    }
}

engine::ui::Toggle& ToggleNamed(Engine& engine, const char* name) {
    const auto found = ControlsNamed(engine, name);
    EXPECT_EQ(found.size(), 1u) << name;
    auto* toggle = dynamic_cast<engine::ui::Toggle*>(found.front());
    EXPECT_NE(toggle, nullptr) << name;
    return *toggle;
}

TEST_F(ScreenSceneTest, SettingsSwitchesShowTheUserDataAndSaveEachChange) {
    Bootstrap::GetService<UserData>()->SetIsSoundOn(false);
    Load(names::kSettings.name);
    engine::ui::Toggle& sound = ToggleNamed(engine, "sound");
    engine::ui::Toggle& music = ToggleNamed(engine, "music");
    EXPECT_FALSE(sound.isOn());
    EXPECT_TRUE(music.isOn());

    Click(CentreOf(sound.gameObject()));
    Click(CentreOf(music.gameObject()));
    EXPECT_TRUE(Bootstrap::GetService<UserData>()->IsSoundOn());
    EXPECT_FALSE(Bootstrap::GetService<UserData>()->IsMusicOn());
    preferences.Reopen();  // what reaches the disk
    EXPECT_EQ(engine::Preferences::GetInt(UserData::KEY_SOUND_ON), 1);
    EXPECT_EQ(engine::Preferences::GetInt(UserData::KEY_MUSIC_ON), 0);
}

// The song of the row nearest the top of the list.
std::string TopRow(Engine& engine) {
    std::string top;
    float highest = -1e9f;
    for (SongListItem* row : engine.FindObjectsOfType<SongListItem>()) {
        const float y = CentreOf(row->gameObject()).y;
        if (row->itemData && y > highest) {
            highest = y;
            top = row->itemData->Name();
        }
    }
    return top;
}

SongList& HomeList(Engine& engine) {
    auto* home = engine.FindObjectOfType<HomeUI>();
    EXPECT_TRUE(home != nullptr && home->m_SongList);
    return *home->m_SongList;
}

TEST_F(ScreenSceneTest, TheWheelScrollsTheListAndItSettlesOnARow) {
    Load(names::kHome.name);
    SongList& list = HomeList(engine);
    EXPECT_EQ(TopRow(engine), "Your Songs");
    for (int step = 0; step < 3; ++step)
        Wheel(CentreOf(list.gameObject()), -1);  // turned towards the player: later songs
    engine.RunFor(1);
    EXPECT_NE(TopRow(engine), "Your Songs");
    const float settled = list.GetScroller().Position();
    EXPECT_GT(settled, 0);
    EXPECT_FLOAT_EQ(settled, std::round(settled));  // snapped to a whole row
}

TEST_F(ScreenSceneTest, DraggingARowScrollsTheListWithoutStartingTheSong) {
    Load(names::kHome.name);
    Watch started;
    Count(engine, &HomeUI::OnSongItemClick, started);
    SongList& list = HomeList(engine);
    const engine::Vector2 from =
        CentreOf(ControlsNamed(engine, "Harbor Lights").front()->gameObject());
    Press(from);
    for (int step = 1; step <= 10; ++step)
        MoveTo(from + engine::Vector2{0, 30.0f * step});  // the finger pushes the list up
    Release(from + engine::Vector2{0, 300});
    engine.RunFor(2);
    EXPECT_EQ(started.raised, 0);
    EXPECT_GT(list.GetScroller().Position(), 0.5f);
    EXPECT_NE(TopRow(engine), "Your Songs");
}

SongListItem& RowOf(Engine& engine, const std::string& song) {
    for (SongListItem* row : engine.FindObjectsOfType<SongListItem>()) {
        if (row->itemData && row->itemData->Name() == song) return *row;
    }
    ADD_FAILURE() << "no row shows " << song;
    return *engine.FindObjectOfType<SongListItem>();
}

int LitStars(const SongListItem& row) {
    int lit = 0;
    for (const auto& star : row.m_starList->m_stars)
        lit += star->IsOn() ? 1 : 0;
    return lit;
}

TEST_F(ScreenSceneTest, RowsShowEachSongsStarsBadgeAndTheOwnSongLook) {
    engine::Preferences::SetInt("LEVEL_2", 2);  // Harbor Lights' level
    ASSERT_TRUE(Bootstrap::GetService<Kivomar::Framework::ISongRepository>()->FetchSongs().ok());
    SetScreen(720, 1280);  // tall enough to show the first six rows together
    Load(names::kHome.name);
    struct Look {
        const char* song;
        bool ownSong, advert;
        int stars;
    };
    const Look looks[] = {{"Your Songs", true, true, 0},
                          {"Orbix", false, false, 0},
                          {"Harbor Lights", false, false, 2},
                          {"Copper Kites", false, true, 0}};  // unlocked by a video
    for (const Look& look : looks) {
        SCOPED_TRACE(look.song);
        SongListItem& row = RowOf(engine, look.song);
        EXPECT_EQ(row.yourSongBg->activeSelf(), look.ownSong);
        EXPECT_EQ(row.m_starList->transform().parent()->gameObject().activeSelf(), !look.ownSong);
        EXPECT_TRUE(row.gameObject().activeInHierarchy());
        EXPECT_EQ(row.m_AdsIcon->enabled(), look.advert);
        EXPECT_EQ(row.m_PlayIcon->enabled(), !look.advert);
        EXPECT_EQ(LitStars(row), look.stars);
    }
}

TEST_F(ScreenSceneTest, TheSkinSwitchRebuildsTheHomeScreenInTheNextTemplate) {
    Load(names::kHome.name);
    const HomeUI* before = engine.FindObjectOfType<HomeUI>();
    // What the home state does on the switch.
    skins->NextSkin();
    engine.FindObjectOfType<Kivomar::Framework::SkinLoader>()->Reload();
    engine.RunFrames(2);
    EXPECT_EQ(skins->m_Skin, "pack02");
    const auto homes = engine.FindObjectsOfType<HomeUI>();
    ASSERT_EQ(homes.size(), 1u);
    EXPECT_NE(homes.front(), before);
    EXPECT_EQ(RowOf(engine, "Orbix").bg->color, screen_look::Coral().row);
    EXPECT_FALSE(ControlsNamed(engine, "Orbix").empty());
}

// The distance between the centres of two rows next to each other, in screen pixels.
float RowPitch(Engine& engine, const std::string& upper, const std::string& lower) {
    return CentreOf(RowOf(engine, upper).gameObject()).y -
           CentreOf(RowOf(engine, lower).gameObject()).y;
}

TEST_F(ScreenSceneTest, RowsKeepTheirSpacingWhenTheWindowChangesShape) {
    Load(names::kHome.name);
    const float pitch = RowPitch(engine, "Harbor Lights", "Lantern Waltz");
    EXPECT_FLOAT_EQ(pitch, 108);  // a row and its spacing, at the reference size
    SetScreen(1280, 960);         // taller, as a 4:3 window: the list gains length, not scale
    engine.RunFrames(1);
    Wheel(CentreOf(HomeList(engine).gameObject()), -1);
    engine.RunFor(1);
    EXPECT_NEAR(RowPitch(engine, "Harbor Lights", "Lantern Waltz"), pitch, 0.5f);
}

}  // namespace
}  // namespace screen_test
