// The ad network's banner as the game draws it, over the song lists that ask for one.

#include "scenes/screens/banner_strip_screen.h"

#include "platform/engine/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_kit.h"
#include "scenes/scene_names.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"
#include "services/ads/banner_strip.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace screen_test {
namespace {

using engine::sdk::AdNetwork;
namespace kit = engine::ui::kit;

// The strip under a kept object, as the bootstrap puts it; the network started.
class BannerStripTest : public ScreenSceneTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        AdNetwork::ResetStaticState();
        SetScreen(GetParam().width, GetParam().height);
        engine::GameObject& kept = engine.CreateGameObject("Kept");
        engine.DontDestroyOnLoad(kept);
        banner_strip_screen::AddBannerStrip(kept);
        AdNetwork::Init(engine, "key", {engine::sdk::AdUnit::Banner});
    }
    void TearDown() override { AdNetwork::ResetStaticState(); }
    void ShowBanner() {
        AdNetwork::LoadBanner(2);
        engine.RunFor(AdNetwork::kLoadSeconds + 0.1);
    }
    engine::GameObject& Strip() {
        return engine.FindObjectOfType<BannerStrip>()->strip->gameObject();
    }
    // The strip's top edge, in screen pixels from the bottom.
    float StripTop() {
        auto& rect = dynamic_cast<engine::ui::RectTransform&>(Strip().transform());
        return rect.GetWorldCorners()[2].y;
    }
};

TEST_P(BannerStripTest, TheStripShowsWhileTheNetworkShowsABanner) {
    EXPECT_FALSE(Strip().activeInHierarchy());
    ShowBanner();
    EXPECT_TRUE(Strip().activeInHierarchy());
    EXPECT_GT(StripTop(), 0);
    AdNetwork::HideBanner();
    engine.RunFrames(1);
    EXPECT_FALSE(Strip().activeInHierarchy());
}

// A control the strip lies over still takes its press: the strip takes none.
TEST_P(BannerStripTest, AControlUnderTheStripStillReceivesItsClick) {
    const screen_look::ScreenLook look = screen_look::Coral();
    engine::GameObject& screen =
        screen_parts::MakeScreen(engine.CreateGameObject("Under"), 10, look);
    engine::ui::Button& under =
        kit::AddButton(screen, "under", kit::Stretched({0, 0}, {1, 0}, {0, 40}, {0, 20}), "Under",
                       look.theme.primaryButton);
    int clicks = 0;
    under.onClick.Subscribe([&clicks] { ++clicks; });
    ShowBanner();
    ASSERT_TRUE(Strip().activeInHierarchy());
    Click(CentreOf(Strip()));
    EXPECT_EQ(clicks, 1);
}

// The song lists' bottom controls stay above the strip, in sight and in reach.
TEST_P(BannerStripTest, TheSongListsKeepTheirControlsAboveTheStrip) {
    ShowBanner();
    for (const char* scene : {scene_names::kHome.name, scene_names::kResult.name}) {
        SCOPED_TRACE(scene);
        Load(scene, 10);
        for (engine::ui::Selectable* control : VisibleControls(engine)) {
            auto* rect =
                dynamic_cast<engine::ui::RectTransform*>(&control->gameObject().transform());
            if (rect == nullptr) continue;
            EXPECT_GE(rect->GetWorldCorners()[0].y, StripTop() - 0.5f)
                << control->gameObject().name();
        }
        UnloadScreens();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BannerStripTest,
                         ::testing::Values(ScreenSize{"Wide16by9", 1280, 720},
                                           ScreenSize{"Upright9by16", 720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::string(size.param.name);
                         });

}  // namespace
}  // namespace screen_test
