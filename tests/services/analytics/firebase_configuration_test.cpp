/*
 * Runs the registry's start-up with different Firebase configurations and reports whether
 * analytics ends enabled, then checks the JSON parser on its own. The helper builds a fresh engine
 * for each case and resets the SDK's static state before and after, so the cases do not affect one
 * another.
 */
#include "core/registry/firebase_configuration.h"

#include "core/registry/bootstrap.h"
#include "core/registry/configuration_service.h"
#include "core/registry/do_on_main_thread.h"
#include "core/registry/google_service_checker.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/dependency_check.h"
#include "services/analytics/firebase_analytics_service.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Kivomar::HarborSDK;

// The start-up with the product's configuration (none when null): whether analytics ends on.
bool AnalyticsEnabledWith(const std::shared_ptr<FirebaseConfiguration>& configuration) {
    engine::sdk::Analytics::ResetStaticState();
    engine::Engine engine;
    // Added before the Bootstrap object exists, so the asset is in place when start-up runs.
    if (configuration) engine.resources().Add("firebase", configuration);
    engine.CreateGameObject("Bootstrap").AddComponent<Bootstrap>().registeredServices = {
        RegisterService<FirebaseAnalyticsService>({}, true),
        RegisterService<GoogleServiceChecker>({}, true),
        RegisterService<DoOnMainThread>({.Order = -10000}),
        RegisterService<ConfigurationService>()};
    engine.Step();
    // The first step starts the services, the wait lets the dependency check finish, and the
    // second step gives the engine a frame to act on the outcome.
    engine::sdk::WaitForDependencyChecks();
    engine.Step();
    // Rules out a false result that came from the dependencies and not from the configuration.
    EXPECT_EQ(Bootstrap::GetService<GoogleServiceChecker>()->DependencyStatus(),
              engine::sdk::DependencyStatus::Available);
    const bool enabled = Bootstrap::GetService<FirebaseAnalyticsService>()->Enable();
    engine::sdk::Analytics::ResetStaticState();
    return enabled;
}

TEST(FirebaseConfiguration, TurnsOnTheServicesItNamesOnceTheDependenciesCheckOut) {
    engine::LogCapture log;
    EXPECT_FALSE(AnalyticsEnabledWith(nullptr));
    // A configuration with default values leaves analytics off, just as having none does.
    EXPECT_FALSE(AnalyticsEnabledWith(std::make_shared<FirebaseConfiguration>()));
    EXPECT_TRUE(AnalyticsEnabledWith(
        std::make_shared<FirebaseConfiguration>(FirebaseConfiguration{.analytics = true})));
}

TEST(FirebaseConfiguration, ReadsItsThreeSwitches) {
    auto parsed = ParseFirebaseConfiguration(R"({"analytics": true, "remoteConfig": true})");
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.value().analytics);
    // A switch left out of the JSON reads as false.
    EXPECT_FALSE(parsed.value().messaging);
    EXPECT_TRUE(parsed.value().remoteConfig);
    // A value of the wrong type, or a root that is not an object, fails the parse instead of
    // counting as off.
    EXPECT_FALSE(ParseFirebaseConfiguration(R"({"analytics": "yes"})").ok());
    EXPECT_FALSE(ParseFirebaseConfiguration("[]").ok());
}

}  // namespace
