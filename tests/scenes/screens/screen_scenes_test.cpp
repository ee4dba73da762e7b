// The screen scenes: each is registered under the name and build index its state asks for,
// builds with its controller and every reference the controller reads, and offers the controls
// a player (and the flow driver) looks for, under those names.

#include "framework/ui/custom_event_listener.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/preview_controller.h"
#include "framework/ui/result_screen_controller.h"
#include "framework/ui/revive_controller.h"
#include "framework/ui/scroller.h"
#include "framework/ui/setting_controller.h"
#include "framework/ui/skin_loader.h"
#include "framework/ui/song_info_ui.h"
#include "framework/ui/song_list.h"
#include "framework/ui/song_list_item.h"
#include "framework/ui/star_list.h"
#include "framework/ui/tutorial.h"
#include "gameplay/calibration/calibration_metronome.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/run/ads_controller.h"
#include "gameplay/settings/player_settings.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_names.h"
#include "scenes/screens/result_screen.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using engine::Engine;
namespace names = scene_names;

// The screens this builder registers (the bootstrap and game scenes are built elsewhere).
const names::SceneSetting kScreens[] = {names::kHome,     names::kResult, names::kContinue,
                                        names::kSettings, names::kAds,    names::kPreview,
                                        names::kTutorial, names::kSplash, names::kLoading};

// The screens are loaded additively and never unloaded here, so by the last pass all nine stand
// side by side. Looking a scene up by build index and then comparing its name catches two screens
// registered under each other's index, which a lookup by name alone would miss.
TEST_F(ScreenSceneTest, EveryScreenLoadsByItsBuildIndexUnderItsName) {
    for (const names::SceneSetting& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        engine.scenes().LoadSceneAsync(screen.buildIndex, engine::LoadSceneMode::Additive);
        // The load is asynchronous, so a frame has to run before the scene can be looked up.
        engine.RunFrames(1);
        const engine::Scene* loaded = engine.scenes().GetSceneByBuildIndex(screen.buildIndex);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->name(), screen.name);
    }
    // Counted once after the loop, so an error logged by any one of the loads fails the test, but
    // the failure does not say which screen logged it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Shared by the home and result checks, as both screens hold a song list. A bound viewport is not
// enough: its size must also be above zero, or the list would have no length to show rows in.
void ExpectSongListBound(const SongList& list) {
    EXPECT_TRUE(list.cellContainer);
    EXPECT_FALSE(list.cellPrefab.name.empty());
    const auto& scroller = list.GetScroller();
    EXPECT_TRUE(scroller.viewport);
    EXPECT_GT(scroller.ViewportSize(), 0);
}

// An empty result stops the helper at once, since the loop below would otherwise pass without
// having looked at a single row. The fatal assertion leaves only this helper; the calling check
// carries on with its remaining expectations.
void ExpectRowsBound(Engine& engine) {
    const auto rows = engine.FindObjectsOfType<SongListItem>(true);
    ASSERT_FALSE(rows.empty());
    for (const SongListItem* row : rows) {
        EXPECT_TRUE(row->nameText && row->m_starList && row->m_PlayIcon && row->m_AdsIcon &&
                    row->bg && row->yourSongBg);
        EXPECT_EQ(row->m_starList->m_stars.size(), 3u);
        for (const auto& star : row->m_starList->m_stars)
            EXPECT_TRUE(star && star->m_Image);
    }
}

// Pairs a scene with what must hold once it is loaded. The check returns void because gtest's
// ASSERT macros return from the function they stand in and compile only where nothing is returned.
struct BuiltScreen {
    const char* scene;
    std::function<void(Engine&)> check;
};

// Splash and loading have no entry, so for them only the registration test above applies. Each
// check finds its objects by type across the whole engine, so it relies on its screen being the
// only one loaded: home and result both own a CustomEventListener and a SongList.
const BuiltScreen kBuilt[] = {
    {names::kHome.name,
     [](Engine& engine) {
         const auto* home = engine.FindObjectOfType<HomeUI>();
         ASSERT_NE(home, nullptr);
         // Fatal, unlike the expectations after it, because both references are dereferenced in
         // the next lines.
         ASSERT_TRUE(home->m_SongList && home->songInfoUI);
         EXPECT_TRUE(home->songInfoUI->songNameText);
         ExpectSongListBound(*home->m_SongList);
         // Asked here and not in the shared list helper, so the result screen's list is not
         // required to have a scrollbar.
         EXPECT_TRUE(home->m_SongList->GetScroller().scrollbar);
         ExpectRowsBound(engine);
         const auto* listener = engine.FindObjectOfType<CustomEventListener>();
         ASSERT_NE(listener, nullptr);
         // The listener must refer to this very controller; a reference that is merely set could
         // point at another object and its events would go astray.
         EXPECT_EQ(listener->homeUI.get(), home);
         EXPECT_TRUE(listener->loadingScreen && listener->noInternetAnimation);
         EXPECT_NE(engine.FindObjectOfType<Kivomar::Framework::SkinLoader>(), nullptr);
     }},
    {names::kResult.name,
     [](Engine& engine) {
         const auto* result = engine.FindObjectOfType<ResultScreenController>();
         ASSERT_NE(result, nullptr);
         ASSERT_TRUE(result->m_ScoreText && result->m_starList && result->m_SongList &&
                     result->m_songTitleText);
         ExpectSongListBound(*result->m_SongList);
         ExpectRowsBound(engine);
         const auto* listener = engine.FindObjectOfType<CustomEventListener>();
         ASSERT_NE(listener, nullptr);
         // Same rule as on the home screen: the listener is compared with the controller found
         // above, not just tested for being set.
         EXPECT_EQ(listener->resultScreenController.get(), result);
         EXPECT_TRUE(listener->loadingScreen && listener->noInternetAnimation);
     }},
    {names::kContinue.name,
     [](Engine& engine) {
         const auto* revive = engine.FindObjectOfType<ReviveController>();
         ASSERT_NE(revive, nullptr);
         EXPECT_TRUE(revive->m_countDownText && revive->m_noThanks && revive->m_songTitleText &&
                     revive->noInternetAnimation && revive->m_ScoreText);
         EXPECT_GT(revive->m_CountDownDuration, 0);
     }},
    {names::kSettings.name,
     [](Engine& engine) { EXPECT_NE(engine.FindObjectOfType<SettingController>(), nullptr); }},
    {names::kAds.name,
     [](Engine& engine) { EXPECT_NE(engine.FindObjectOfType<AdsController>(), nullptr); }},
    {names::kPreview.name,
     [](Engine& engine) { EXPECT_NE(engine.FindObjectOfType<PreviewController>(), nullptr); }},
    {names::kTutorial.name,
     [](Engine& engine) { EXPECT_NE(engine.FindObjectOfType<Tutorial>(), nullptr); }},
};

// Each screen is unloaded, and a frame run, before the next one loads, so the lookups by type
// cannot pick up the previous screen's objects. A fatal failure inside a check returns from that
// check only, so the unload still happens and the remaining screens are still examined. Warnings
// must be absent too, which the registration test does not ask.
TEST_F(ScreenSceneTest, EachScreenBuildsWithItsControllerAndEveryReferenceItReads) {
    for (const BuiltScreen& screen : kBuilt) {
        SCOPED_TRACE(screen.scene);
        Load(screen.scene);
        screen.check(engine);
        engine.scenes().UnloadSceneAsync(screen.scene);
        engine.RunFrames(1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// What the flow driver taps on each screen, by object name or shown text.
struct NamedControls {
    const char* scene;
    std::vector<std::string> names;
};

// The continue screen lists only "continue", because its decline appears after the countdown and
// has its own test below. "orbix" is in lower case here while the skin switch test asks for
// "Orbix", so ControlsNamed has to find the row under either spelling.
const NamedControls kNamed[] = {
    {names::kHome.name, {"settings", "skin", "Your Songs", "orbix", "Harbor Lights", "preview"}},
    {names::kResult.name, {"restart", "home", "preview"}},
    {names::kContinue.name, {"continue"}},
    {names::kSettings.name,
     {"sound", "music", "reset", "back", "fullscreen", "vsync", "reducedflash", "calibrate"}},
    {names::kTutorial.name, {"next"}},
};

TEST_F(ScreenSceneTest, EachScreenOffersTheControlsThePlayerLooksFor) {
    for (const NamedControls& screen : kNamed) {
        Load(screen.scene);
        for (const std::string& name : screen.names) {
            SCOPED_TRACE(std::string(screen.scene) + ": " + name);
            // At least one match is enough here; where a name must belong to exactly one control,
            // the tests below check the count.
            EXPECT_FALSE(ControlsNamed(engine, name).empty());
        }
        engine.scenes().UnloadSceneAsync(screen.scene);
        engine.RunFrames(1);
    }
}

// Each setting is stored at its change and shown as stored when the screen comes back.
TEST_F(ScreenSceneTest, SettingsAreStoredAtTheirChangeAndShownAgainLater) {
    // Looks the object up anew at each call. The screen is unloaded and built again halfway
    // through, so a reference kept from the first load would not belong to the second.
    auto find = [this](const std::string& name) -> engine::GameObject& {
        engine::GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    };
    auto slider = [&](const char* name) -> engine::ui::Slider& {
        return *find(name).GetComponentInChildren<engine::ui::Slider>();
    };
    Load(names::kSettings.name);
    slider("AudioOffset").SetValue(37);
    // The value is read back unchanged as -300, so the slider's range has to reach at least that
    // far below zero.
    slider("VisualOffset").SetValue(-300);
    // The slider counts in percent while the setting is a fraction: 40 here is read back as 0.4.
    slider("MusicVolume").SetValue(40);
    find("fullscreen").GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    find("reducedflash").GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    // One press must move the window size on to 1600 x 900, the size expected below.
    find("WindowSize").GetComponent<engine::ui::Button>()->onClick.Invoke();
    for (int i = 0; i < 4; ++i)  // 60 -> 120 -> 144 -> 240 -> none
        find("FrameCap").GetComponent<engine::ui::Button>()->onClick.Invoke();
    // Checked while the screen is still loaded, so a save made on leaving it could not satisfy
    // this.
    EXPECT_TRUE(engine::Preferences::UnsavedKeys().empty()) << "each change is saved at once";
    EXPECT_EQ(timing_offsets::AudioMs(), 37);
    EXPECT_EQ(timing_offsets::VisualMs(), -300);
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), 0.4f);
    EXPECT_TRUE(player_settings::Fullscreen());
    EXPECT_TRUE(player_settings::ReducedFlash());
    EXPECT_EQ(player_settings::Window(), (player_settings::WindowSize{1600, 900}));
    // No cap is stored as 0: the fourth press goes past 240, and the rebuilt button must show that
    // zero as "none".
    EXPECT_EQ(player_settings::FrameCap(), 0);

    // The controls that were changed go away with the scene, so what the second load shows must
    // come from the stored settings.
    engine.scenes().UnloadSceneAsync(names::kSettings.name);
    engine.RunFrames(1);
    Load(names::kSettings.name);
    EXPECT_FLOAT_EQ(slider("AudioOffset").value(), 37);
    EXPECT_EQ(find("AudioOffsetValue").GetComponent<engine::ui::Text>()->text,
              "Audio offset  +37 ms");
    EXPECT_EQ(find("WindowSize").GetComponentInChildren<engine::ui::Text>()->text,
              "Window 1600 x 900");
    EXPECT_EQ(find("FrameCap").GetComponentInChildren<engine::ui::Text>()->text, "Frame cap  none");
    EXPECT_TRUE(find("fullscreen").GetComponent<engine::ui::Toggle>()->isOn());
}

// The calibration opens over the settings, proposes an offset after twenty taps and stores it
// only when kept; the settings' slider then shows it.
TEST_F(ScreenSceneTest, TheCalibrationsOffsetIsKeptOnlyWhenThePlayerSaysSo) {
    Load(names::kSettings.name);
    auto* settings = engine.FindObjectOfType<SettingController>();
    ASSERT_NE(settings, nullptr);
    settings->Calibrate();
    engine::GameObject* panel = engine.Find("CalibrationPanel");
    ASSERT_NE(panel, nullptr);
    auto* metronome = engine.FindObjectOfType<CalibrationMetronome>();
    ASSERT_TRUE(metronome->running());
    // The first tap falls at 1.05 s, 50 ms after the click at 1 s. Steps of 0.6 s then keep the
    // taps at the same lag behind the clicks; a step out of time with them would spread the
    // measured offsets.
    engine.RunFor(1.0 + 0.05);  // 50 ms after the first click
    for (int i = 0; i < 20; ++i) {
        metronome->Tap();
        engine.RunFor(0.6);
    }
    // Nothing in the test stops the metronome, so it must have ended by itself once the twenty
    // taps were in.
    EXPECT_FALSE(metronome->running());
    EXPECT_EQ(timing_offsets::AudioMs(), 0) << "not before it is kept";
    engine::GameObject* keep = engine.Find("keep");
    ASSERT_NE(keep, nullptr) << "offered once the taps are in";
    // rfind with position 0 matches only at the start of the text, so this is a prefix test. It
    // fixes the sign but leaves the number open, since the exact offset depends on frame times.
    EXPECT_EQ(engine.Find("Proposal")
                  ->GetComponent<engine::ui::Text>()
                  ->text.rfind("Your audio offset: +", 0),
              0u);
    keep->GetComponent<engine::ui::Button>()->onClick.Invoke();
    const int kept = timing_offsets::AudioMs();
    // A frame at 60 a second lasts about 16.7 ms, so a tap can be off by nearly that much; 20 ms
    // allows for one frame and little more.
    EXPECT_NEAR(kept, 50, 20) << "taps at frame times, 60 a second";
    EXPECT_FALSE(panel->activeSelf());
    // Compared with the stored offset and not with 50, so the slider must agree exactly. The
    // settings are not reloaded in between: keeping the offset has to update the open screen.
    EXPECT_FLOAT_EQ(
        engine.Find("AudioOffset")->GetComponentInChildren<engine::ui::Slider>()->value(),
        static_cast<float>(kept));
}

TEST_F(ScreenSceneTest, ASongRowIsOneControlFoundByTheSongsName) {
    Load(names::kHome.name);
    // Exactly one match means no part inside the row counts as a second control. The match must
    // itself carry the SongListItem, so a press found by the song's name lands on the row.
    const auto rows = ControlsNamed(engine, "Lantern Waltz");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows.front()->GetComponent<SongListItem>(), nullptr);
}

TEST_F(ScreenSceneTest, DeclineIsOfferedOnlyOnceTheCountdownHasRunOut) {
    Load(names::kContinue.name);
    EXPECT_TRUE(ControlsNamed(engine, "decline").empty());
    EXPECT_TRUE(ControlsNamed(engine, "No thanks").empty());
    // The looks at 4.5 s and 5.5 s bracket the end of the countdown. Other tests that need the
    // decline wait 5.5 s as well, so a longer countdown would break them too.
    engine.RunFor(4.5);
    EXPECT_TRUE(ControlsNamed(engine, "decline").empty());
    engine.RunFor(1);
    EXPECT_EQ(ControlsNamed(engine, "decline").size(), 1u);
    EXPECT_EQ(ControlsNamed(engine, "No thanks").size(), 1u);
}

TEST_F(ScreenSceneTest, TheResultScreenComesInOnceTheEndingBeneathHasBeenSeen) {
    // Loaded directly and not through the fixture's Load, so that the first frames, in which no
    // control may be visible yet, can be observed.
    engine.scenes().LoadSceneAsync(names::kResult.name, engine::LoadSceneMode::Additive);
    engine.RunFrames(3);
    EXPECT_TRUE(VisibleControls(engine).empty());
    engine.RunFor(result_screen::kShownAfter);
    EXPECT_EQ(ControlsNamed(engine, "home").size(), 1u);
    EXPECT_EQ(ControlsNamed(engine, "restart").size(), 1u);
}

// The game scene's ending shows its own panel of stars and score until the result screen is
// whole over it; then only the result screen's are drawn.
TEST_F(ScreenSceneTest, TheResultScreenTakesOverFromTheEndingsPanelOnceItIsWhole) {
    // The ending's panel exists before the result screen loads, as it would in the game. It is
    // built with just a rect, a canvas and its controller, which is all the handover needs here.
    engine::GameObject& ending = engine.CreateGameObject("ResultPanel");
    ending.AddComponent<engine::ui::RectTransform>();
    auto& canvas = ending.AddComponent<engine::ui::Canvas>();
    ending.AddComponent<EndingAnimationCanvasController>();
    engine.scenes().LoadSceneAsync(names::kResult.name, engine::LoadSceneMode::Additive);
    engine.RunFor(result_screen::kShownAfter - 0.2);
    EXPECT_TRUE(canvas.enabled()) << "the ending's panel shows while the screen comes in";
    // The two looks fall 0.2 s before and 0.1 s after kShownAfter, so the handover must happen
    // within that window. Only the canvas is asked about, since disabling it is enough to stop the
    // panel being drawn.
    engine.RunFor(0.3);
    EXPECT_FALSE(canvas.enabled());
}

TEST_F(ScreenSceneWithoutSkinsTest, HomeAndResultDrawTheirDefaultLookWithoutATemplate) {
    for (const char* scene : {names::kHome.name, names::kResult.name}) {
        SCOPED_TRACE(scene);
        Load(scene);
        EXPECT_EQ(engine.FindObjectOfType<Kivomar::Framework::SkinLoader>(), nullptr);
        // One condition serves both scenes: it fails only when neither name is found. Home can
        // meet it with its "Orbix" row and the result screen with its "home" button.
        EXPECT_FALSE(ControlsNamed(engine, "Orbix").empty() &&
                     ControlsNamed(engine, "home").empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no interface template"));
    }
    // Neither scene is unloaded in the loop, so both controllers must still be there together at
    // the end.
    EXPECT_NE(engine.FindObjectOfType<HomeUI>(), nullptr);
    EXPECT_NE(engine.FindObjectOfType<ResultScreenController>(), nullptr);
}

}  // namespace
}  // namespace screen_test
