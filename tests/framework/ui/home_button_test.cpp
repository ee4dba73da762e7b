/*
 * Checks that small screen controls pass their calls on as events, and that the song label copes
 * with a missing name. Each test builds its own engine and calls the control's method directly,
 * with no frame step, so the events and the text must change within the call itself.
 */
#include "framework/ui/home_button.h"

#include "core/catalogue/song_data.h"
#include "framework/ui/setting_controller.h"
#include "framework/ui/song_info_ui.h"
#include "framework/ui/tutorial.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(HomeButton, GoBackHomeReachesTheHomeStatesSubscription) {
    engine::Engine engine;
    auto& button = engine.CreateGameObject("Home").AddComponent<HomeButton>();
    // This second button is never pressed; it is the subscriber whose lifetime the subscription is
    // tied to.
    auto& owner = engine.CreateGameObject("HomeState").AddComponent<HomeButton>();
    int requests = 0;
    HomeButton::GoBackHomeRequested.Subscribe(owner, [&] { ++requests; });
    button.GoBackHome();
    EXPECT_EQ(requests, 1);
    engine.DestroyNow(owner.gameObject());  // a gone subscriber is not called
    button.GoBackHome();
    EXPECT_EQ(requests, 1);
    // The event is static and outlives this engine, while the handler captures a local by
    // reference, so nothing may stay subscribed after the test.
    HomeButton::GoBackHomeRequested.Clear();
}

TEST(ScreenControls, EachControlRaisesItsEvent) {
    engine::Engine engine;
    auto& settings = engine.CreateGameObject("Settings").AddComponent<SettingController>();
    auto& tutorial = engine.CreateGameObject("Tutorial").AddComponent<Tutorial>();
    std::vector<std::string> raised;
    settings.OnResetClick.Subscribe([&] { raised.push_back("reset"); });
    settings.OnBackClick.Subscribe([&] { raised.push_back("back"); });
    tutorial.OnNext.Subscribe([&] { raised.push_back("next"); });
    settings.Reset();
    settings.Back();
    tutorial.NextStep();
    // Comparing the whole list checks the order as well, and that no control raised its event
    // twice.
    EXPECT_EQ(raised, (std::vector<std::string>{"reset", "back", "next"}));
}

TEST(SongInfoUI, ShowsTheNameOrDashesForASongWithoutOne) {
    engine::Engine engine;
    auto& info = engine.CreateGameObject("Info").AddComponent<SongInfoUI>();
    info.songNameText = &info.gameObject().AddComponent<engine::ui::Text>();
    struct Case {
        const char* name;
        const char* shown;
    };
    // An empty name is replaced by three dashes, so the label is not left blank.
    for (const Case c : std::vector<Case>{{"Orbix", "Orbix"}, {"", "---"}}) {
        auto song = std::make_shared<Kivomar::Framework::SongData>();
        song->SetName(c.name);
        info.show(song);
        EXPECT_EQ(info.songNameText->text, c.shown);
    }
}

}  // namespace
