/*
 * Runs remote configuration from end to end: a file is fetched as the source, its colour is read
 * and the panel is recoloured. The timing is part of the check, in engine time: fetch at 1 s,
 * recolouring from 2 s to 3 s. Source and values are static, so the test resets them at both ends.
 */
#include "services/remote_config/remote_config_menager.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/dependency_check.h"
#include "platform/sdk/remote_config.h"
#include "platform/ui/image.h"
#include "services/remote_config/change_color_from_remote_config.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::sdk::RemoteConfig;

TEST(RemoteConfigMenager, AFetchedColourRecoloursThePanelTwoSecondsAfterTheMenuStarts) {
    RemoteConfig::ResetStaticState();
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    const auto file = folder.Path() / "remote.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the fetch reads it.
    std::ofstream(file) << R"({"menu_color": "#FF0000"})";
    RemoteConfig::SetSource("file://" + file.string());

    engine::Engine engine;
    engine::GameObject& menu = engine.CreateGameObject("Menu");
    auto& panel = menu.CreateChild("Panel").AddComponent<engine::ui::Image>();
    panel.color = {0, 0, 1, 1};
    auto& change = panel.gameObject().AddComponent<ChangeColorFromRemoteConfig>();
    change.matchPanel = panel;
    menu.AddComponent<RemoteConfigMenager>().configUpdate = change;
    engine::sdk::WaitForDependencyChecks();
    engine.RunFor(1.1);  // the fetch starts 1 s after the component is made
    // Waits for the fetch itself, so the checks don't depend on how long reading the file takes.
    RemoteConfig::WaitForFetches();
    EXPECT_TRUE(log.Contains("data loaded"));
    EXPECT_EQ(RemoteConfig::GetString("menu_color"), "#FF0000");
    EXPECT_NEAR(panel.color.b, 1, 1e-4);  // not before 2 s
    // Brings the total to 3.1 s, just past the end of the tween at 3 s.
    engine.RunFor(2.0);                   // the recolouring at 2 s tweens over 1 s
    EXPECT_NEAR(panel.color.r, 1, 1e-4);
    EXPECT_NEAR(panel.color.b, 0, 1e-4);
    RemoteConfig::ResetStaticState();
}

}  // namespace
