/*
 * Checks two small helpers: the development log, which maps its own line types to engine log
 * levels, and the configuration service, which loads the settings asset that a service class
 * names. Captured log lines and an in-memory resource set stand in for the real output and assets.
 */
#include "core/registry/configuration_service.h"
#include "core/registry/development.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

#include <gtest/gtest.h>

namespace {

using namespace Kivomar::HarborSDK;

TEST(Development, WritesEachLevelAsItsKindOfLineAndNothingWhenOff) {
    struct Case {
        Development::LogType type;
        bool written;
        engine::LogLevel level;
    };
    for (const Case& c : {Case{Development::LogType::Error, true, engine::LogLevel::Error},
                          Case{Development::LogType::Assert, false, {}},
                          Case{Development::LogType::Warning, true, engine::LogLevel::Warning},
                          Case{Development::LogType::Log, true, engine::LogLevel::Info},
                          Case{Development::LogType::Exception, true, engine::LogLevel::Error}}) {
        // Made inside the loop, so each case begins with no lines captured.
        engine::LogCapture log;
        Development::Log("line", c.type);
        ASSERT_EQ(log.Lines().size(), c.written ? 1u : 0u) << static_cast<int>(c.type);
        if (c.written) {
            EXPECT_EQ(log.Lines()[0].level, c.level) << static_cast<int>(c.type);
        }
    }
    engine::LogCapture log;
    Development::isActiveLog = false;
    Development::Log("line", Development::LogType::Error);
    // The switch is static and shared by the whole process, so it is turned on again before the
    // check that may fail.
    Development::isActiveLog = true;
    EXPECT_TRUE(log.Lines().empty());
}

struct Settings {
    int value = 0;
};
struct ConfiguredService {
    // The asset name belongs to the class and is read without an instance of the service.
    // UnconfiguredService has no such member and gets null.
    static constexpr ServiceConfigurationAttribute serviceConfiguration{"ironsource"};
};
struct UnconfiguredService {};

TEST(ConfigurationService, LoadsTheAssetTheServiceNames) {
    engine::Resources resources;
    resources.Add("ironsource", std::make_shared<Settings>(Settings{7}));
    const ConfigurationService service;
    auto found = service.GetConfiguration<ConfiguredService, Settings>(resources);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 7);
    EXPECT_EQ((service.GetConfiguration<UnconfiguredService, Settings>(resources)), nullptr);
}

TEST(ConfigurationService, AMissingAssetIsOneErrorLine) {
    engine::Resources resources;
    // An asset of the wrong type counts as missing: the name matches, but an int is not Settings.
    resources.Add("ironsource", std::make_shared<int>(3));  // another class under that name
    engine::LogCapture log;
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template parameters.
    EXPECT_EQ((ConfigurationService().GetConfiguration<ConfiguredService, Settings>(resources)),
              nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not found ironsource asset"));
}

}  // namespace
