/*
 * Builds the settings card: two switches bound to the user data, and two buttons that call the
 * SettingController on the screen root. A switch is tied to its setting by a pair of member
 * function pointers, one to read the value when the screen is built and one to write it on each
 * change. Switch changes go straight to the UserData service, while reset and back go through the
 * controller, which must exist before the buttons that refer to it.
 */
#include "scenes/settings_screen.h"

#include "framework/catalogue/user_data.h"
#include "framework/ui/setting_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screen_parts.h"
#include "services/registry/bootstrap.h"

namespace settings_screen {

using engine::GameObject;
using engine::Vector2;
using Kivomar::Framework::UserData;
using Kivomar::HarborSDK::Bootstrap;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// A card 520 × 520 about the centre; offsets below are from its centre.
constexpr Vector2 kCard{520, 520};
constexpr float kControlWidth = 400;

kit::Placement At(float y, Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {0, y}, size);
}

// A switch showing the user data's value; a change is written and saved at once, so it holds
// whichever way the game ends. The service is looked up when used.
void AddSwitch(GameObject& card, const char* name, float y, std::string label,
               bool (UserData::*read)() const, void (UserData::*write)(bool),
               const ScreenLook& look) {
    // The label is taken by value and moved on, as it is not used again here.
    ui::Toggle& toggle =
        kit::AddToggle(card, name, At(y, {kControlWidth, 56}), std::move(label), look.theme.toggle);
    // The stored value is shown without raising a change, so opening the screen does not write or
    // save anything. With no service registered the switch keeps its initial state.
    if (const UserData* user = Bootstrap::GetService<UserData>())
        toggle.SetIsOnWithoutNotify((user->*read)());
    // Only the setter pointer is captured, by value, so the handler depends on nothing local to
    // this function. If the service is absent when the switch is flipped, the change is not
    // stored.
    toggle.onValueChanged.Subscribe(toggle, [write](bool on) {
        if (UserData* user = Bootstrap::GetService<UserData>()) {
            (user->*write)(on);
            user->Save();
        }
    });
}

}  // namespace

void BuildSettingsScene(engine::Scene& scene) {
    // Order 60 below puts this screen under the video screens at 80.
    const ScreenLook look = screen_look::Tide();
    // Over the home screen, which keeps its list loaded beneath.
    GameObject& screen = screen_parts::AddScreen(scene, "SettingsScreen", 60, look);
    screen_parts::AddDim(screen, look);
    GameObject& card =
        kit::AddPanel(screen, "Card", kit::Centered({0.5f, 0.5f}, {0, 0}, kCard), look.card)
            .gameObject();
    auto& settings = screen.AddComponent<SettingController>();
    kit::AddLabel(card, "Title", At(200, {460, 64}), "Settings", look.theme.title);
    // Each read and write pair must name the same setting, since nothing in AddSwitch ties them.
    // Switches are 56 high and 70 apart, which leaves a gap of 14.
    AddSwitch(card, "sound", 110, "Sound", &UserData::IsSoundOn, &UserData::SetIsSoundOn, look);
    AddSwitch(card, "music", 40, "Music", &UserData::IsMusicOn, &UserData::SetIsMusicOn, look);
    screen_parts::AddAction(card, "reset", At(-60, {kControlWidth, 60}), "Reset progress",
                            look.dangerButton, nullptr, settings,
                            [&settings] { settings.Reset(); });
    kit::AddLabel(card, "ResetHint", At(-108, {kControlWidth + 40, 28}),
                  "Deletes stars, gold and unlocked songs", look.theme.caption.Sized(18));
    screen_parts::AddAction(card, "back", At(-190, {kControlWidth, 64}), "Back",
                            look.theme.primaryButton, nullptr, settings,
                            [&settings] { settings.Back(); });
}

}  // namespace settings_screen
