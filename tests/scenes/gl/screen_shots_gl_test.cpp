// The screens drawn in a real window (a virtual display, run by under_xvfb.sh) at the window
// sizes a player uses: landscape 16:9 at two sizes and an upright phone-like window. Each frame
// is written as a PNG (to look at) and must show the screen: mostly drawn, with light text.

#include "core/store/custom_user_data.h"
#include "core/store/packed_date.h"
#include "framework/ui/setting_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_pause.h"
#include "ownsongs/import/local_songs_listener.h"
#include "ownsongs/import/own_song_places.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/selectable.h"
#include "progression/gallery/camera_move_to_destination.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/world_image.h"
#include "progression/gold/gold_manager.h"
#include "scenes/game/game_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scene_names.h"
#include "scenes/screens/banner_strip_screen.h"
#include "scenes/screens/gold_screens.h"
#include "scenes/screens/home_screen.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace screen_test {
namespace {

namespace names = scene_names;
using engine::render::Image;
using namespace std::chrono_literals;

// The packaged skin table's skins, in shop order.
constexpr const char* kSkinNames[] = {"Driftwood", "Coral",    "Lagoon",   "Ember",
                                      "Aurora",    "Obsidian", "Sunburst", "Goldleaf"};

struct Shot {
    const char* scene;
    const char* under = nullptr;  // a screen loaded beneath
    const char* skin = "pack01";  // the interface template
    double seconds = 0;           // run before the picture
    const char* tag = "";         // told apart in the file name
};

// Pushed screens are shown over the home screen, the result screen over the game scene, as in
// play.
const Shot kShots[] = {{names::kHome.name},
                       {names::kHome.name, nullptr, "pack02"},
                       {names::kResult.name, names::kGame.name},
                       {names::kResult.name, names::kGame.name, "pack02"},
                       {names::kContinue.name, names::kHome.name},
                       {names::kContinue.name, names::kHome.name, "pack01", 5.5, "_declinable"},
                       {names::kSettings.name, names::kHome.name},
                       {names::kAds.name},
                       {names::kPreview.name},
                       {names::kTutorial.name},
                       {names::kSplash.name},
                       {names::kLoading.name}};

// The share of pixels in the band from `top` to `bottom` (fractions of the height, from the
// top) brighter than `level` in every channel: light text on the dark screens.
float LightShare(const Image& image, float top, float bottom, int level) {
    int light = 0, count = 0;
    for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height);
         ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            light += p[0] > level && p[1] > level && p[2] > level ? 1 : 0;
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(light) / static_cast<float>(count) : 0;
}

class ScreenShotsGl : public ScreenSceneTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display";
        engine::render::WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.vsync = false;
        auto opened = engine::render::Window::Open(options);
        ASSERT_TRUE(opened.ok()) << opened.error();
        window = std::move(opened).value();
        auto created = engine::render::SceneRenderer::Create();
        ASSERT_TRUE(created.ok()) << created.error();
        renderer = std::move(created).value();
        SetScreen(window->width(), window->height());
        auto library = LoadContentLibrary(TIDEMARK_SOURCE_ASSETS);
        ASSERT_TRUE(library.ok());
        // As the game starts: the shop reads its skins from the library's folder.
        engine.resources().Add(ContentLibrary::kResourceName, library.value());
        RegisterGameScene(engine.scenes(), library.value());
    }
    void TearDown() override {
        UnloadScreens();
        renderer.reset();
        window.reset();
    }

    Image Draw() {
        engine.Step();
        renderer->Draw(engine, window->width(), window->height());
        return engine::render::CaptureFrame(window->width(), window->height());
    }

    std::unique_ptr<engine::render::Window> window;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_P(ScreenShotsGl, EveryScreenIsDrawnWithItsTexts) {
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(std::string(shot.scene) + " " + shot.skin);
        skins->LoadTemplate(shot.skin);
        if (shot.under != nullptr) Load(shot.under);
        Load(shot.scene, 10);
        engine.RunFor(shot.seconds);
        const Image frame = Draw();
        const std::string file =
            std::string(shot.scene) + shot.tag + "_" + shot.skin + "_" + GetParam().name + ".png";
        ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
        // There is light text on it (a title, a heading).
        EXPECT_GT(LightShare(frame, 0.0f, 1.0f, 200), 0.001f) << file;
        // And the screen is not a black window: most of it is drawn.
        EXPECT_LT(LightShare(frame, 0.0f, 1.0f, 250), 0.5f) << file;
        UnloadScreens();
    }
}

// The share of pixels in the band that are mostly red and green with little blue: the orange of
// the no-internet notice.
float OrangeShare(const Image& image, float top, float bottom) {
    int orange = 0, count = 0;
    for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height);
         ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            orange += p[0] > 200 && p[1] > 100 && p[1] < 200 && p[2] < 100 ? 1 : 0;
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(orange) / static_cast<float>(count) : 0;
}

TEST_P(ScreenShotsGl, ContinuingWithoutAVideoShowsTheNoInternetNotice) {
    GlobalInfos::adsAreReady = false;
    Load(names::kHome.name);
    Load(names::kContinue.name);
    EXPECT_LT(OrangeShare(Draw(), 0, 0.2f), 0.01f);
    Click(CentreOf(ControlsNamed(engine, "continue").front()->gameObject()));
    engine.RunFor(0.6);
    const Image frame = Draw();
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    const std::string file = std::string("continue_nointernet_") + GetParam().name + ".png";
    ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
    EXPECT_GT(OrangeShare(frame, 0, 0.2f), 0.05f) << file;
}

// The panels over a screen: the calibration just after a click (its target lit) over the
// settings, and the pause panel over the game scene.
TEST_P(ScreenShotsGl, TheCalibrationAndPausePanelsAreDrawn) {
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    auto save = [&](const std::string& name) {
        const Image frame = Draw();
        const std::string file = name + "_" + GetParam().name + ".png";
        ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
        EXPECT_GT(LightShare(frame, 0.0f, 1.0f, 200), 0.001f) << file;
    };
    Load(names::kHome.name);
    Load(names::kSettings.name);
    engine.FindObjectOfType<SettingController>()->Calibrate();
    engine.RunFor(1.02);
    save("calibration");
    UnloadScreens();

    Load(names::kGame.name, 10);
    engine.FindObjectOfType<Kivomar::Framework::GameStateManager>(true)->HideLoading();
    engine.FindObjectOfType<RunPause>(true)->panel->SetActive(true);
    engine.RunFrames(2);
    save("pause");
}

// The skin shop open on a player's third day with 1250 gold: prices, the days badges, the claim
// marker on the skin whose days have passed.
TEST_P(ScreenShotsGl, TheShopShowsEverySkinWithItsPriceOrDays) {
    CustomUserData::AddGoldNumber(1250);
    CustomUserData::AddDaysNumber(3);
    Load(names::kHome.name);
    Click(CentreOf(ControlsNamed(engine, "shop").front()->gameObject()));
    engine.RunFor(0.5);
    const Image frame = Draw();
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    const std::string file = std::string("shop_") + GetParam().name + ".png";
    ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
    EXPECT_GT(OrangeShare(frame, 0, 1), 0.001f) << "the claim marker, in " << file;
    for (const char* skin : kSkinNames)
        EXPECT_EQ(ControlsNamed(engine, skin).size(), 1u) << skin;
}

// The menu started an hour after it was left, with one completed painting that earns.
TEST_P(ScreenShotsGl, TheCoinsPopupWelcomesThePlayerBack) {
    GoldManager::ResetStaticState();
    CustomUserData::AddEntryToAppGeneralInformation("FirstAppStartup");
    CustomUserData::AddCompletedArt("Dawn");
    engine::Preferences::SetString(
        "SystemTime", progression::EncodeLocalTimeText(progression::Clock::now() - 1h));
    engine.scenes().Register("menu_with_painting", 90, [](engine::Scene& scene) {
        home_screen::BuildHomeScene(scene);
        gold_screens::AttachEarning(
            scene.CreateGameObject("Painting"), [] { return std::string("Dawn"); }, 10,
            screen_parts::AddScreen(scene, "Labels", -3, screen_look::Tide()));
    });
    Load("menu_with_painting");
    const Image frame = Draw();
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    const std::string file = std::string("coins_popup_") + GetParam().name + ".png";
    ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
    EXPECT_EQ(ControlsNamed(engine, "collect").size(), 1u);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 4500);
    GoldManager::ResetStaticState();
}

// Pixels of `a` and `b` that differ by more than 40 in some channel.
int Differing(const Image& a, const Image& b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}) > 40) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// The game scene with each skin on the paddle: every skin looks plainly different.
TEST_P(ScreenShotsGl, EachSkinLooksDifferentOnThePaddle) {
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    std::vector<std::pair<std::string, Image>> frames;
    for (const char* skin : kSkinNames) {
        CustomUserData::SetCurrentSkin(skin);
        Load(names::kGame.name);
        // No run is prepared here: its loading cover stays until one is.
        engine.Find("LoadingCanvas")->SetActive(false);
        frames.emplace_back(skin, Draw());
        const std::string file = std::string("game_skin_") + skin + "_" + GetParam().name + ".png";
        ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frames.back().second).ok());
        UnloadScreens();
    }
    // The paddle covers about 0.1% of the window (about 0.05% upright, where it stands farther).
    const int area = GetParam().width * GetParam().height;
    const int least = GetParam().width > GetParam().height ? area / 4000 : area / 8000;
    for (size_t i = 0; i < frames.size(); ++i) {
        for (size_t k = i + 1; k < frames.size(); ++k) {
            EXPECT_GT(Differing(frames[i].second, frames[k].second), least)
                << frames[i].first << " and " << frames[k].first;
        }
    }
}

// A watched rewarded video: the ad network's overlay over the advertisement screen, a second
// into its countdown; its close control ends the video without a reward.
TEST_P(ScreenShotsGl, TheSponsorCardCountsDownAndClosesEarly) {
    using engine::sdk::AdNetwork;
    AdNetwork::ResetStaticState();
    AdNetwork::SetOverlayScene(names::kSponsor.name);
    AdNetwork::Init(engine, "key", {engine::sdk::AdUnit::RewardedVideo});
    bool rewarded = false;
    AdNetwork::RewardedVideo().rewarded.Subscribe(
        [&](const engine::sdk::AdPlacementInfo&) { rewarded = true; });
    Load(names::kAds.name);
    engine.RunFor(0.5);
    AdNetwork::ShowRewardedVideo();
    engine.RunFor(1.2);
    const Image frame = Draw();
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    const std::string file = std::string("sponsor_") + GetParam().name + ".png";
    ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
    EXPECT_GT(LightShare(frame, 0.0f, 1.0f, 200), 0.001f) << file;
    ASSERT_TRUE(AdNetwork::IsShowing());
    Click(CentreOf(ControlsNamed(engine, "close").front()->gameObject()));
    engine.RunFor(0.2);
    EXPECT_FALSE(AdNetwork::IsShowing());
    EXPECT_FALSE(rewarded);
    AdNetwork::ResetStaticState();
}

// The home and result screens with the ad network's banner: the game's sponsor strip along the
// bottom, under the footers' controls, which a player still reaches.
TEST_P(ScreenShotsGl, TheSongListsWithTheBannerStrip) {
    using engine::sdk::AdNetwork;
    AdNetwork::ResetStaticState();
    engine::GameObject& kept = engine.CreateGameObject("Kept");
    engine.DontDestroyOnLoad(kept);
    banner_strip_screen::AddBannerStrip(kept);
    AdNetwork::Init(engine, "key", {engine::sdk::AdUnit::Banner});
    AdNetwork::LoadBanner(2);
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    for (const Shot& shot :
         {Shot{names::kHome.name}, Shot{names::kResult.name, names::kGame.name}}) {
        if (shot.under != nullptr) Load(shot.under);
        Load(shot.scene, 10);
        engine.RunFor(AdNetwork::kLoadSeconds + 0.1);
        ASSERT_TRUE(AdNetwork::IsBannerShown());
        const Image frame = Draw();
        const std::string file = std::string(shot.scene) + "_banner_" + GetParam().name + ".png";
        ASSERT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
        // The strip's tag and line are light on the dark strip.
        EXPECT_GT(LightShare(frame, 0.985f, 1.0f, 150), 0.005f) << file;
        UnloadScreens();
    }
    AdNetwork::ResetStaticState();
}

// The mean colour of the 9 x 9 pixels around a screen point (origin bottom-left).
std::array<float, 3> MeanAround(const Image& image, engine::Vector2 point) {
    std::array<float, 3> sum{0, 0, 0};
    int count = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = static_cast<int>(point.x) + dx;
            const int y = image.height - 1 - static_cast<int>(point.y) + dy;  // rows from the top
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            for (int c = 0; c < 3; ++c)
                sum[static_cast<size_t>(c)] += p[c];
            ++count;
        }
    }
    for (float& channel : sum)
        channel /= static_cast<float>(std::max(count, 1));
    return sum;
}

// The gallery as a returning player finds it: three paintings done, one half painted.
TEST_P(ScreenShotsGl, TheGalleryIsDrawnAtItsStartAtAnEntranceAndUnderTheMenu) {
    auto library = LoadContentLibrary(TIDEMARK_SOURCE_ASSETS);
    ASSERT_TRUE(library.ok());
    for (const char* done : {"DawnHills", "HarborGlow", "WheatWind"}) {
        CustomUserData::UnlockPainting(done, nullptr);
        CustomUserData::AddCompletedArt(done);
        engine::Preferences::SetFloat(done, 100);
    }
    engine::Preferences::SetFloat("BauhausBloom", 55);
    CustomUserData::AddStarsNumber(7);
    engine.scenes().Register("gallery", 90, [lib = library.value()](engine::Scene& scene) {
        menu_scene::BuildMenuScene(scene, *lib);
    });
    Load("gallery", 10);
    engine.RunFor(2.5);
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    auto shoot = [&](const char* what) {
        Image frame = Draw();
        const std::string file = std::string("gallery_") + what + "_" + GetParam().name + ".png";
        EXPECT_TRUE(engine::render::WritePng((folder / file).string(), frame).ok());
        return frame;
    };
    // The first painting, finished, shows its picture, not the near-white cover.
    const Image start = shoot("start");
    engine::GameObject* first = nullptr;
    for (GalleryPainting* painting : engine.FindObjectsOfType<GalleryPainting>()) {
        if (painting->GetPictureName() == "DawnHills") first = &painting->imageToShow->gameObject();
    }
    ASSERT_NE(first, nullptr);
    const engine::Vector3 at =
        engine::Camera::main(engine)->WorldToScreenPoint(first->transform().position());
    const std::array<float, 3> mean = MeanAround(start, {at.x, at.y});
    EXPECT_LT(std::min({mean[0], mean[1], mean[2]}), 215)
        << mean[0] << ", " << mean[1] << ", " << mean[2];
    auto* jumps = engine.FindObjectOfType<CameraMoveToDestination>();
    ASSERT_NE(jumps, nullptr);
    jumps->MoveCameraUp();  // seven stars open the first entrance
    engine.RunFor(jumps->animationTime + 0.5);
    EXPECT_NEAR(jumps->transform().position().z, menu_scene::EntranceZ(0) - 8, 0.1f);
    shoot("entrance");
    engine.FindObjectOfType<Gallery>()->ShowMainMenu();
    engine.RunFor(0.5);
    EXPECT_GT(LightShare(shoot("menu"), 0.0f, 1.0f, 200), 0.001f) << "the song list's texts";
}

// The own-song list with a few found songs, then the import overlay part-way through a song's
// analysis.
TEST_P(ScreenShotsGl, TheOwnSongListAndItsImportOverlay) {
    GlobalInfos::Reset();
    GlobalInfos::adsAreReady = true;
    SongImporter::ResetStaticState();
    engine::TemporaryDirectory music;
    setenv("XDG_MUSIC_DIR", (music.Path() / "none").c_str(), 1);
    for (const char* name :
         {"Harbour at Dawn.mp3", "Night Drive (live).flac", "Rain on Tin.ogg", "Summer Fair.mp3"}) {
        std::ofstream(music.Path() / name) << std::string(1'100'000, 'x');
    }
    test_common::WriteBeatWav(music.Path() / "Long Walk Home.wav", 147);
    auto places = std::make_shared<ownsongs::OwnSongPlaces>();
    places->musicDirs = {music.Path()};
    engine.resources().Add(ownsongs::OwnSongPlaces::kName, places);
    Load(names::kHome.name);
    engine.FindObjectOfType<LocalSongsListener>(true)->ImportSongs(nullptr);
    engine.RunFor(0.5);
    engine.WaitForWorker();
    engine.RunFrames(2);
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::filesystem::create_directories(folder);
    const Image list = Draw();
    const std::string listFile = std::string("own_songs_") + GetParam().name + ".png";
    ASSERT_TRUE(engine::render::WritePng((folder / listFile).string(), list).ok());
    EXPECT_GT(LightShare(list, 0.0f, 1.0f, 200), 0.001f) << listFile;

    Click(CentreOf(ControlsNamed(engine, "Long Walk Home").front()->gameObject()));
    SongImporter* importer = SongImporter::Instance(engine);
    for (int frame = 0;
         frame < 20000 && importer->busy() && importer->progress()->fraction.load() < 0.6f;
         ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step();
    }
    ASSERT_TRUE(importer->busy());
    const Image overlay = Draw();
    const std::string overlayFile = std::string("own_song_import_") + GetParam().name + ".png";
    ASSERT_TRUE(engine::render::WritePng((folder / overlayFile).string(), overlay).ok());
    EXPECT_GT(LightShare(overlay, 0.0f, 1.0f, 200), 0.001f) << overlayFile;
    importer->Cancel();
    engine.WaitForWorker();
    unsetenv("XDG_MUSIC_DIR");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShotsGl,
                         ::testing::Values(ScreenSize{"1280x720", 1280, 720},
                                           ScreenSize{"1920x1080", 1920, 1080},
                                           ScreenSize{"720x1280", 720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::string(size.param.name);
                         });

}  // namespace
}  // namespace screen_test
