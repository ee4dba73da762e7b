// The watch-ad button unlocks its painting for a watched video only.

#include "progression/gallery/watch_ad_button.h"

#include "core/registry/bootstrap.h"
#include "core/registry/configuration_service.h"
#include "core/registry/do_on_main_thread.h"
#include "core/store/custom_user_data.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "progression/gallery/gallery_painting.h"
#include "services/ads/ad_manager.h"
#include "services/ads/iron_source_rewarded_video.h"
#include "services/ads/iron_source_service.h"
#include "services/ads/video_ads_mode.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

using namespace Kivomar::HarborSDK;

// Runs the whole path from the click through the ad services to the store, once for each outcome
// of the video. Of the five rows one alone may unlock the painting.
TEST(WatchAdButtonTest, OnlyARewardedVideoOfTheAdManagerUnlocksThePainting) {
    struct Case {
        VideoAdsMode mode;
        bool unlocked;
        // The last row pairs this with a video that would reward. The painting still stays locked,
        // so the manager's own availability flag is enough to stop the unlock.
        bool managerHasNone = false;  // the scene's AdManager has seen no video
    };
    const Case cases[] = {{VideoAdsMode::reward, true},
                          {VideoAdsMode::close, false},
                          {VideoAdsMode::fail, false},
                          {VideoAdsMode::unavailable, false},
                          {VideoAdsMode::reward, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::LogCapture log;
        engine::ScopedTestPreferences prefs;
        CustomUserData::ResetStaticState();
        GlobalInfos::Reset();
        engine::sdk::AdNetwork::ResetStaticState();
        // Set after the reset, which would otherwise clear it, and before the services start and
        // load a video.
        engine::sdk::AdNetwork::SetOutcome(c.mode);
        engine::Engine engine;
        // The configuration is put in the resources before the services are registered, so it is
        // there when they start.
        engine.resources().Add("ironsource", std::make_shared<IronSourceConfiguration>(
                                                 IronSourceConfiguration{"", "key", true}));
        // The list is assigned before the engine runs, so the services are in place when the
        // bootstrap starts.
        engine.CreateGameObject("Bootstrap").AddComponent<Bootstrap>().registeredServices = {
            RegisterService<DoOnMainThread>({.Order = -10000}),
            RegisterService<IronSourceRewardedVideo>(),
            RegisterService<IronSourceService>({}, true), RegisterService<ConfigurationService>()};
        engine.RunFor(1);  // the network loads its first video
        engine::GameObject& painting = engine.CreateGameObject("Painting");
        auto& gallery = painting.AddComponent<GalleryPainting>();
        gallery.picture = std::make_shared<engine::Sprite>();
        // The picture's name is the key under which the unlock is stored and looked up below.
        gallery.picture->name = "AdArt";
        auto& button = painting.AddComponent<WatchAdButton>();
        button.galleryPainting = gallery;
        auto& ads = engine.CreateGameObject("Ads").AddComponent<AdManager>();
        engine.Step();
        // Cleared after the step that starts the manager and right before the click, so nothing
        // runs in between that could set it again.
        if (c.managerHasNone) ads.rewardedVideoAvailability = false;

        button.OnClick();
        EXPECT_FALSE(CustomUserData::CheckIfArtUnlocked("AdArt")) << "not at the click";
        // The outcome arrives in later frames, not within the click. The painting is therefore
        // checked twice, and the rows without a reward get the same time in which a wrong unlock
        // could show.
        engine.RunFor(2);
        EXPECT_EQ(CustomUserData::CheckIfArtUnlocked("AdArt"), c.unlocked);
        // Repeated at the end of each row although the next row resets as well: after the last row
        // nothing else would clear these statics for other tests.
        engine::sdk::AdNetwork::ResetStaticState();
        CustomUserData::ResetStaticState();
        GlobalInfos::Reset();
    }
}

}  // namespace
