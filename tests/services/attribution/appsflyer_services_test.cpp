/*
 * Starts the AppsFlyer service in its desktop and phone variants and checks what each one records
 * and logs. The attribution SDK writes to a temporary folder, one JSON object per line, and the
 * tests read that file back. Start registers the chosen variant, while the tests look it up
 * through the base type AppsflyerService.
 */
#include "services/attribution/appsflyer_services.h"

#include "core/registry/bootstrap.h"
#include "core/registry/configuration_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/attribution.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Kivomar::HarborSDK;
using engine::sdk::Attribution;

class AttributionTest : public ::testing::Test {
  protected:
    AttributionTest() {
        Attribution::ResetStaticState();
        // Opened in the constructor, before a test calls Start, so the opening event already goes
        // to this test's folder.
        Attribution::Open(folder.Path());
    }
    ~AttributionTest() override { Attribution::ResetStaticState(); }

    template <class Service>
    void Start(bool withConfiguration) {
        if (withConfiguration) {
            // The "app" identifier differs from the phone's package name on purpose of the phone
            // test, which can then tell which of the two was used.
            engine.resources().Add("appsflyer", std::make_shared<AppsflyerConfiguration>(
                                                    AppsflyerConfiguration{kDevKey, "app"}));
        }
        engine.CreateGameObject("Bootstrap").AddComponent<Bootstrap>().registeredServices = {
            RegisterService<Service>({}, true), RegisterService<ConfigurationService>()};
        engine.Step();
    }
    std::vector<nlohmann::json> Lines() {
        // Flushing first puts pending events in the file before it is read. If the file cannot be
        // opened, the loop ends at once and the list is empty.
        Attribution::Flush();
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.Path() / Attribution::kFileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    static constexpr const char* kDevKey = "secret-dev-key";
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    // Declared last, so it is destroyed first, while the folder and the log capture still exist.
    engine::Engine engine;
};

TEST_F(AttributionTest, TheDesktopSendsTheOpeningOnceAndLogsItTheEditorsWay) {
    Start<AppsflyerWindowsService>(true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "af_open_session");
    // Values are recorded as text, so the count is "1" and not the number 1.
    EXPECT_EQ(lines[0]["values"], (nlohmann::json{{"af_count", "1"}}));
    EXPECT_TRUE(log.Contains("[Editor] LogEvent af_open_session"));
    // The desktop variant records the event although it does not report itself as initialized.
    EXPECT_FALSE(Bootstrap::GetService<AppsflyerService>()->IsInitialized);
    EXPECT_FALSE(log.Contains(kDevKey));
}

TEST_F(AttributionTest, ConversionsAndParametersAreLoggedAsTheEditorDoes) {
    Start<AppsflyerMacService>(true);
    auto& service = *Bootstrap::GetService<AppsflyerService>();
    service.AppsFlyerTrackerCallbacks();
    service.LogEvent("level_done", {{"level", std::int32_t{3}}, {"name", std::string("Orbix")}});
    EXPECT_TRUE(log.Contains("[Editor] LogEvent af_editor_conversion"));
    // Each parameter is followed by a comma and a space, the last one included.
    EXPECT_TRUE(log.Contains("[Editor] LogEvent params: level=3, name=Orbix, "));
    // The opening event was recorded at start-up, so the event logged here is the last line.
    EXPECT_EQ(Lines().back()["values"], (nlohmann::json{{"level", "3"}, {"name", "Orbix"}}));
}

TEST_F(AttributionTest, APhoneUsesItsOwnPackageIdentifierAndStartsTheSdk) {
    Start<AppsflyerAndroidService>(true);
    EXPECT_TRUE(Bootstrap::GetService<AppsflyerService>()->IsInitialized);
    EXPECT_TRUE(Attribution::HasDevKey());
    const auto lines = Lines();
    // The phone records a launch line ahead of the opening event, where the desktop records the
    // event alone.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["launch"], "org.tidemark.game");  // not the configuration's "app"
    EXPECT_EQ(lines[1]["event"], "af_open_session");
}

TEST_F(AttributionTest, WithoutItsConfigurationTheServiceStaysOff) {
    Start<AppsflyerWindowsService>(false);
    // A missing configuration is an error in the log, and not even the opening event is recorded.
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not found appsflyer asset"));
}

}  // namespace
