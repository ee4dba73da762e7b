/*
 * Plays rewarded videos, interstitial codes and banners against a scripted ad network, with the
 * real ad services running in a registry. Start picks the outcome, brings the services up and
 * subscribes to their events; RunSeconds then steps the engine so that callbacks can arrive.
 * Callbacks and analytics events go into one list, heard, which keeps their order and marks the
 * analytics ones with "sdk ". The network, the analytics and GlobalInfos hold static state shared
 * between tests, so it is reset both before and after use.
 */
#include "core/registry/bootstrap.h"
#include "core/registry/configuration_service.h"
#include "core/registry/do_on_main_thread.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics.h"
#include "services/ads/ad_manager.h"
#include "services/ads/iron_source_interstitial.h"
#include "services/ads/iron_source_rewarded_video.h"
#include "services/ads/iron_source_service.h"
#include "services/ads/sponsor_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Kivomar::HarborSDK;
using engine::sdk::AdNetwork;
using engine::sdk::AdOutcome;
using engine::sdk::Analytics;

// The ad services in a registry, the network started with a configuration in the resources;
// every callback and every game-side analytics event heard, in order.
class AdServicesTest : public ::testing::Test {
  protected:
    // Can be called several times in one test, once for each outcome. The resets come first so
    // that the outcome and the configuration set below apply to a new start.
    void Start(AdOutcome outcome) {
        GlobalInfos::Reset();
        AdNetwork::ResetStaticState();
        Analytics::ResetStaticState();
        AdNetwork::SetOutcome(outcome);
        engine.resources().Add("ironsource", std::make_shared<IronSourceConfiguration>(
                                                 IronSourceConfiguration{"", "key", true}));
        engine::GameObject& registry = engine.CreateGameObject("Bootstrap");
        registry.AddComponent<Bootstrap>().registeredServices = {
            RegisterService<IronSourceInterstitial>(), RegisterService<IronSourceRewardedVideo>(),
            RegisterService<IronSourceService>({}, true),
            RegisterService<DoOnMainThread>({.Order = -10000}),
            RegisterService<ConfigurationService>()};
        Analytics::onEventLogged().Subscribe(
            [this](const std::string& name, const auto&) { heard.push_back("sdk " + name); });
        // The services come up during this step; looking one up is left until after it.
        engine.Step();
        video = Bootstrap::GetService<IronSourceRewardedVideo>();
        ASSERT_NE(video, nullptr);
        // Subscribed before any show is requested, so that no callback of the first show is
        // missed.
        video->onVideoAdsOpenedEvent().Subscribe([this] { heard.push_back("opened"); });
        video->onVideoAdsClosedEvent().Subscribe([this] { heard.push_back("closed"); });
        video->onVideoAdRewardedEvent().Subscribe(
            [this](const std::string& placement, const std::string&, std::int32_t amount) {
                heard.push_back("rewarded " + placement + " " + std::to_string(amount));
            });
        video->onVideoAdShowFailedEvent().Subscribe(
            [this](const std::string&) { heard.push_back("failed"); });
    }
    // Static state outlives the fixture, so it is cleared here for whichever test runs next in the
    // same process.
    void TearDown() override {
        AdNetwork::ResetStaticState();
        Analytics::ResetStaticState();
        GlobalInfos::Reset();
    }
    void RunSeconds(double seconds) {
        // Sixty steps make a second: 0.5 gives 30 steps and 1.1 gives 66. The cast drops any
        // fraction of a step.
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames)
            engine.Step();
    }
    // The callbacks heard, without the analytics events.
    std::vector<std::string> Callbacks() const {
        std::vector<std::string> callbacks;
        for (const std::string& entry : heard)
            if (!entry.starts_with("sdk ")) callbacks.push_back(entry);
        return callbacks;
    }
    long Count(const std::string& entry) const {
        return std::count(heard.begin(), heard.end(), entry);
    }

    // Declared before the engine so that it already captures while the engine is built, and is
    // destroyed only after it.
    engine::LogCapture log;
    engine::Engine engine;
    IronSourceRewardedVideo* video = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdServicesTest, EachOutcomeEndsAShowInItsCallbacksOnTheMainThread) {
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> callbacks;
    };
    // The outcomes reward and watch end in the same three callbacks but differ in length: a reward
    // show is over within a second, while a watch show is still running then. A failed show is
    // never opened, so it has no closing callback either, and an unavailable one is silent.
    const Case cases[] = {
        {AdOutcome::reward, {"opened", "rewarded DefaultRewardedVideo 1", "closed"}},
        {AdOutcome::close, {"opened", "closed"}},
        {AdOutcome::fail, {"failed"}},
        {AdOutcome::unavailable, {}},
        {AdOutcome::watch, {"opened", "rewarded DefaultRewardedVideo 1", "closed"}},
    };
    for (const Case& c : cases) {
        // The fixture lives through all the cases, so entries from the previous outcome have to go
        // first.
        heard.clear();
        Start(c.outcome);
        RunSeconds(0.5);
        EXPECT_EQ(GlobalInfos::adsAreReady, c.outcome != AdOutcome::unavailable);
        video->ShowRewardedVideo();
        // Covers a video watched to its end, with a second to spare for the callbacks.
        RunSeconds(AdNetwork::kVideoSeconds + 1);
        EXPECT_EQ(Callbacks(), c.callbacks) << static_cast<int>(c.outcome);
    }
}

TEST_F(AdServicesTest, AShowSendsTheGameSideEventsAndTheAvailabilityOnes) {
    Start(AdOutcome::unavailable);
    RunSeconds(0.5);
    // No frame runs between this call and the check, so all four events must go out during the
    // call itself. Comparing the whole list also shows that no callback was heard.
    video->ShowRewardedVideo();
    // Analytics is off (no enabled analytics service): only the game-side events reach the SDK.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"sdk videoads_click", "sdk videoads_show",
                                        "sdk videoads_show_notready", "sdk videoads_show_failed"}));
}

// A frozen game (the continue and result screens) must not keep the guard up: a request there
// that the guard swallowed would leave its screen waiting for an outcome forever.
TEST_F(AdServicesTest, TheRepeatGuardLastsTwoRealSecondsEvenWhileTimeStandsStill) {
    Start(AdOutcome::watch);
    RunSeconds(0.5);
    // Frozen only after the half second of start-up, so the services come up in normal time.
    engine.SetTimeScale(0);
    video->ShowRewardedVideo();
    RunSeconds(1);
    video->ShowRewardedVideo();  // 1 s later: ignored, but its two game-side events go out
    EXPECT_EQ(Count("sdk videoads_click"), 2);
    EXPECT_EQ(Count("sdk videoads_show"), 2);
    EXPECT_EQ(Count("sdk videoads_show_ready"), 1);
    // This count shows the guard's state: 1 while it is up, 0 once it is down.
    EXPECT_EQ(video->loadedAdsCount_TM(), 1);
    // With the second already run this makes 2.1 s since the first request, just past the
    // two-second guard. The ignored request at 1 s must not have started the two seconds again.
    RunSeconds(1.1);
    EXPECT_EQ(video->loadedAdsCount_TM(), 0);
    video->ShowRewardedVideo();  // accepted: on to the availability check (the first still plays)
    EXPECT_EQ(Count("sdk videoads_show_notready"), 1);
}

TEST_F(AdServicesTest, TheRepeatGuardIsDownOnceTheShowHasEnded) {
    Start(AdOutcome::reward);
    RunSeconds(0.5);
    engine.SetTimeScale(0);
    video->ShowRewardedVideo();
    RunSeconds(1.0);  // the scripted video is over
    EXPECT_EQ(Callbacks(),
              (std::vector<std::string>{"opened", "rewarded DefaultRewardedVideo 1", "closed"}));
    // Only one second has passed, so the two-second limit cannot have lowered the guard; the end
    // of the show did.
    EXPECT_EQ(video->loadedAdsCount_TM(), 0);
    video->ShowRewardedVideo();
    EXPECT_EQ(Count("sdk videoads_show_ready"), 2);
}

TEST_F(AdServicesTest, TheSponsorCardsCloseEndsTheVideoWithoutAReward) {
    Start(AdOutcome::watch);
    RunSeconds(0.5);
    video->ShowRewardedVideo();
    RunSeconds(1);
    EXPECT_TRUE(AdNetwork::IsShowing());
    // The tolerance of 0.05 s is three frames at 60 steps a second.
    EXPECT_NEAR(AdNetwork::SecondsLeft(), AdNetwork::kVideoSeconds - 1, 0.05);
    // A card made on the spot is enough, because Close acts on the video now running. The closed
    // callback is given a few more frames to arrive.
    SponsorCard().Close();
    RunSeconds(0.1);
    EXPECT_FALSE(AdNetwork::IsShowing());
    EXPECT_EQ(Callbacks(), (std::vector<std::string>{"opened", "closed"}));
}

TEST(SponsorCard, CountsWholeSecondsUpToTheReward) {
    // Seconds are rounded up: 0.2 s left still reads as 1, and the text changes to the earned
    // message at zero.
    EXPECT_EQ(SponsorCard::CountDownText(5), "Reward in 5 s");
    EXPECT_EQ(SponsorCard::CountDownText(0.2f), "Reward in 1 s");
    EXPECT_EQ(SponsorCard::CountDownText(0), "Reward earned");
}

TEST(InterstitialShowFailed, NoFillIsNotReadyAnyOtherCodeFailed) {
    EXPECT_STREQ(InterstitialShowFailedEventName(509), "fullads_show_notready");
    EXPECT_STREQ(InterstitialShowFailedEventName(510), "fullads_show_failed");
    EXPECT_STREQ(InterstitialShowFailedEventName(0), "fullads_show_failed");
}

}  // namespace

namespace {

TEST_F(AdServicesTest, AdManagerAsksForAVideoOnlyWhenOneIsThere) {
    for (AdOutcome outcome : {AdOutcome::unavailable, AdOutcome::reward}) {
        heard.clear();
        Start(outcome);
        // Added after Start, so the ad services are already registered when the manager comes up;
        // the half second after it lets the availability reach its flag.
        auto& manager = engine.CreateGameObject("AdManager").AddComponent<AdManager>();
        RunSeconds(0.5);
        manager.ShowRewardedAd();
        RunSeconds(1);
        EXPECT_EQ(Callbacks().empty(), outcome == AdOutcome::unavailable);
        EXPECT_EQ(manager.rewardedVideoAvailability, outcome != AdOutcome::unavailable);
    }
}

// A screen left before its banner came in: the late banner must not show over the next one.
TEST_F(AdServicesTest, ABannerHiddenWhileLoadingStaysHidden) {
    Start(AdOutcome::watch);
    AdNetwork::LoadBanner(2);
    // The banner being shown after this wait proves that half a second is enough for loading. The
    // same wait below therefore shows that the second banner was kept hidden, not that it was
    // merely late.
    RunSeconds(0.5);
    EXPECT_TRUE(AdNetwork::IsBannerShown());
    AdNetwork::HideBanner();
    AdNetwork::LoadBanner(2);
    // No step runs between the load and this call, so the banner is hidden while it is still on
    // its way.
    AdNetwork::HideBanner();
    RunSeconds(0.5);
    EXPECT_FALSE(AdNetwork::IsBannerShown());
}

}  // namespace
