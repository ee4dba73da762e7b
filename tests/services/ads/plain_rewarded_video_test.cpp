/*
 * Drives the rewarded-video service through a registry and a stepped engine, and checks which
 * events reach listeners and how long after a request. The fixture registers the service beside
 * the main-thread queue, resolves it through IVideoAds and turns each event into a string in one
 * list, so a test compares order and payload at once. Tests advance the engine by chosen spans
 * around the expected delays. The readiness flag in GlobalInfos is static and shared by the tests,
 * so it is reset on both sides of each one.
 */
#include "services/ads/plain_rewarded_video.h"

#include "gameplay/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/registry/bootstrap.h"
#include "services/registry/do_on_main_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Kivomar::HarborSDK;

class PlainRewardedVideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalInfos::Reset();
        engine::GameObject& registry = engine.CreateGameObject("Bootstrap");
        registry.AddComponent<Bootstrap>().registeredServices = {
            RegisterService<DoOnMainThread>({.Order = -10000}),
            RegisterService<PlainRewardedVideo>()};
        // The services exist only after this step, so the lookup below has to follow it.
        engine.Step();
        video = Bootstrap::GetService<IVideoAds>();
        ASSERT_NE(video, nullptr);
        video->onVideoAdsOpenedEvent().Subscribe([this] { heard.push_back("opened"); });
        video->onVideoAdsClosedEvent().Subscribe([this] { heard.push_back("closed"); });
        video->onVideoAdRewardedEvent().Subscribe([this](const std::string& placement,
                                                         const std::string& name,
                                                         std::int32_t amount) {
            heard.push_back("rewarded " + placement + " " + name + " " + std::to_string(amount));
        });
        video->onVideoAdShowFailedEvent().Subscribe(
            [this](const std::string&) { heard.push_back("failed"); });
    }
    void TearDown() override { GlobalInfos::Reset(); }
    // The mode and the playing flag are reached through the concrete class; the tests otherwise
    // talk to the interface.
    PlainRewardedVideo& Plain() { return *Bootstrap::GetService<PlainRewardedVideo>(); }

    // Declared before the engine, so it is destroyed after it and still captures what is logged
    // while the engine shuts down.
    engine::LogCapture log;
    engine::Engine engine;
    IVideoAds* video = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PlainRewardedVideoTest, EachModeEndsAShowInItsOutcomeSomeRealTimeLater) {
    struct Case {
        const char* mode;
        bool available;
        std::vector<std::string> outcome;
    };
    const Case cases[] = {
        {"reward", true, {"opened", "rewarded DefaultRewardedVideo Virtual Item 1", "closed"}},
        {"close", true, {"opened", "closed"}},
        {"fail", true, {"failed"}},
        {"unavailable", false, {}},
    };
    engine.SetTimeScale(0);  // the continue video plays while the run is frozen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        heard.clear();
        Plain().SetMode(*ParseVideoAdsMode(c.mode));
        // Gives the service time to publish the new mode's availability before it is read.
        engine.RunFor(0.2);
        EXPECT_EQ(GlobalInfos::adsAreReady, c.available);
        EXPECT_EQ(video->RewardedVideoAvailability(), c.available);
        video->ShowRewardedVideo();
        EXPECT_TRUE(heard.empty()) << "nothing is raised inside the request";
        // Still silent 0.4 s after the request, complete at 0.6 s, so the outcome falls between
        // the two. With the time scale at 0, only a delay counted in real time can pass.
        engine.RunFor(0.4);
        EXPECT_TRUE(heard.empty());
        engine.RunFor(0.2);
        EXPECT_EQ(heard, c.outcome);
    }
}

TEST_F(PlainRewardedVideoTest, RewardIsTheModeOfAFreshService) {
    EXPECT_EQ(Plain().mode(), VideoAdsMode::reward);
    EXPECT_FALSE(GlobalInfos::adsAreReady) << "published 0.1 s of real time after the start";
    engine.RunFor(0.15);
    EXPECT_TRUE(GlobalInfos::adsAreReady);
}

TEST_F(PlainRewardedVideoTest, ARequestWhileAVideoPlaysIsIgnored) {
    video->ShowRewardedVideo();
    engine.RunFor(0.2);
    EXPECT_TRUE(Plain().playing());
    video->ShowRewardedVideo();
    // Long enough for a second video to end as well, had the request at 0.2 s been queued, so a
    // single "closed" shows that it was dropped.
    engine.RunFor(1.5);
    EXPECT_FALSE(Plain().playing());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "closed"), 1);
    video->ShowRewardedVideo();  // the first has ended
    engine.RunFor(0.6);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "closed"), 2);
}

TEST_F(PlainRewardedVideoTest, TheOutcomeIsTheModeAtTheRequest) {
    video->ShowRewardedVideo();
    // Changed before the outcome is due. The request was made in the default reward mode, so its
    // three events still arrive: opened, rewarded, closed.
    Plain().SetMode(VideoAdsMode::unavailable);
    engine.RunFor(0.6);
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(heard.size(), 3u);
}

TEST(VideoAdsMode, OnlyTheFourNamesAreModes) {
    EXPECT_EQ(ParseVideoAdsMode("reward"), VideoAdsMode::reward);
    EXPECT_EQ(ParseVideoAdsMode("close"), VideoAdsMode::close);
    EXPECT_EQ(ParseVideoAdsMode("unavailable"), VideoAdsMode::unavailable);
    EXPECT_EQ(ParseVideoAdsMode("fail"), VideoAdsMode::fail);
    // The match is exact: a capital letter or two extra letters are enough to give nullopt instead
    // of a nearby mode.
    for (const char* bad : {"", "Reward", "rewarded", "none"})
        EXPECT_EQ(ParseVideoAdsMode(bad), std::nullopt) << bad;
}

}  // namespace
