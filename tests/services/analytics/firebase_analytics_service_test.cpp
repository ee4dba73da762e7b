/*
 * Checks how names and parameters are converted for the analytics SDK, that events are dropped
 * until the service is enabled, and that each enabled opening counts one session. The fixture
 * listens to the SDK's own event signal, so the tests see what reached the SDK and not just what
 * the service was asked to send. Each test owns its engine and passes it to Open, which lets one
 * test run several engines in turn as restarts over the same preferences.
 */
#include "services/analytics/firebase_analytics_service.h"

#include "core/registry/bootstrap.h"
#include "core/registry/do_on_main_thread.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/sdk/analytics.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kivomar::HarborSDK;
using engine::sdk::Analytics;
using engine::sdk::Parameter;

TEST(SanitizeAnalyticsName, SpacesAndHyphensBecomeUnderscores) {
    // Characters are replaced one for one and runs are not merged, so the four characters of "--
    // " give four underscores.
    EXPECT_EQ(SanitizeAnalyticsName("a b-c"), "a_b_c");
    EXPECT_EQ(SanitizeAnalyticsName("song_start"), "song_start");
    EXPECT_EQ(SanitizeAnalyticsName("--  "), "____");
}

TEST(ToSdkParameters, WideIntegersAndFloatingNumbersStayNumbersEverythingElseIsText) {
    const std::vector<Parameter> parameters = ToSdkParameters({{"a b", std::string("x")},
                                                               {"n-32", std::int32_t{100}},
                                                               {"n64", std::int64_t{7}},
                                                               {"f", 0.5f},
                                                               {"d", 2.25},
                                                               {"flag", true}});
    ASSERT_EQ(parameters.size(), 6u);
    EXPECT_EQ(parameters[0].name, "a_b");
    EXPECT_EQ(parameters[1].name, "n_32");
    // std::get throws when the variant holds another type, so these lines check the type as well
    // as the value: the 32-bit 100 arrives as text, the 64-bit 7 as an integer.
    EXPECT_EQ(std::get<std::string>(parameters[1].value), "100");
    EXPECT_EQ(std::get<std::int64_t>(parameters[2].value), 7);
    // The float is widened to double; 0.5 and 2.25 are exact in binary, so plain equality holds.
    EXPECT_EQ(std::get<double>(parameters[3].value), 0.5);
    EXPECT_EQ(std::get<double>(parameters[4].value), 2.25);
    EXPECT_EQ(std::get<std::string>(parameters[5].value), "True");
}

class FirebaseAnalyticsServiceTest : public ::testing::Test {
  protected:
    FirebaseAnalyticsServiceTest() {
        // The SDK's state is static and outlives a test, so it is reset on both sides of each one.
        Analytics::ResetStaticState();
        Analytics::onEventLogged().Subscribe(
            [this](const std::string& name, const std::vector<Parameter>& p) {
                // Keeps the event name and the first parameter's name only, as in "song_start
                // song_id"; an event without parameters is recorded as its bare name.
                heard.push_back(name + (p.empty() ? "" : " " + p[0].name));
            });
    }
    ~FirebaseAnalyticsServiceTest() override { Analytics::ResetStaticState(); }

    // One start of the program: the registry with the queue and the analytics service.
    FirebaseAnalyticsService& Open(engine::Engine& engine) {
        engine.CreateGameObject("Bootstrap").AddComponent<Bootstrap>().registeredServices = {
            RegisterService<DoOnMainThread>({.Order = -10000}),
            RegisterService<FirebaseAnalyticsService>({}, true)};
        // Start-up needs this step before the lookup, whose result is dereferenced unchecked.
        engine.Step();
        return *Bootstrap::GetService<FirebaseAnalyticsService>();
    }

    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(FirebaseAnalyticsServiceTest, WhileNotEnabledEveryEventIsDropped) {
    engine::Engine engine;
    FirebaseAnalyticsService& service = Open(engine);
    service.LogEvent("song start", AnalyticsParams{{"song id", std::string("orbix")}});
    service.LogEvent("song_end");
    EXPECT_TRUE(heard.empty());
    service.SetEnable(true);
    service.LogEvent("song start", AnalyticsParams{{"song id", std::string("orbix")}});
    // The two earlier calls leave no trace even after enabling: they were dropped, not held back
    // for later.
    EXPECT_EQ(heard, (std::vector<std::string>{"fb_analytics_initialize", "song_start song_id"}));
}

TEST_F(FirebaseAnalyticsServiceTest, EachEnabledOpeningCountsOneSessionAcrossRestarts) {
    for (int opening = 1; opening <= 3; ++opening) {
        engine::Engine engine;
        Open(engine).SetEnable(true);
        engine.Step();  // the count runs on the main thread's queue
        EXPECT_EQ(engine::Preferences::GetInt("kivo_open_session"), opening);
    }
}

// A count queued by an engine that closed before its next frame is not the next engine's.
TEST_F(FirebaseAnalyticsServiceTest, AnOpeningThatClosesBeforeItsCountRanCountsNothingLater) {
    {
        // The inner scope destroys this engine with no step after SetEnable, so its queued count
        // has not run.
        engine::Engine engine;
        Open(engine).SetEnable(true);
    }
    engine::Engine engine;
    Open(engine).SetEnable(true);
    engine.Step();
    // A leftover count running in the second engine's step would make this 2.
    EXPECT_EQ(engine::Preferences::GetInt("kivo_open_session"), 1);
}

}  // namespace
