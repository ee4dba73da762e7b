/*
 * Builds the settings screen: a card with two columns of controls, each bound to the setting it
 * shows. Switches and sliders first take the stored value without raising a change event, then
 * subscribe a handler that writes and saves each new value. The sound and music switches go to the
 * user data service; the other controls write player settings or timing offsets and then save the
 * preferences. The reset, calibration and back buttons work with a SettingController on the
 * screen, and the confirmation and calibration panels are built with the screen and shown on
 * request.
 */
#include "scenes/screens/settings_screen.h"

#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "framework/ui/last_input_label.h"
#include "framework/ui/setting_controller.h"
#include "gameplay/calibration/calibration_metronome.h"
#include "gameplay/settings/player_settings.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/calibration_panel.h"
#include "scenes/screens/screen_parts.h"

#include <cmath>
#include <functional>
#include <string>

namespace settings_screen {

using engine::GameObject;
using engine::Vector2;
using Kivomar::Framework::UserData;
using Kivomar::HarborSDK::Bootstrap;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// Two columns on a card 700 wide, so it fits a portrait screen (720 units across) as well as a
// landscape one; 620 tall within 720. Offsets below are from the card's centre (columns: from
// theirs).
constexpr Vector2 kCard{700, 620};
constexpr float kColumnWidth = 310;
// With a width of 310, a column spans 13 to 323 from the card's centre. That leaves 26 between the
// two columns and 27 to the card's edge at 350.
constexpr float kColumnX = 168;
constexpr float kTop = 170;   // the first row's centre
constexpr float kPitch = 60;  // between rows: a slider row is a caption over its track
constexpr float kRowHeight = 44;

// Offsets from the parent's centre, with y growing upwards.
kit::Placement At(float x, float y, Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {x, y}, size);
}

// Rows count downwards from 0: row 0 is at 170, row 4 at -70 and row 6 at -190. Both columns use
// the same numbers, so equal rows line up across the card.
float RowY(int row) {
    return kTop - kPitch * static_cast<float>(row);
}

// A change is saved at once, so it holds whichever way the game ends.
void Save() {
    engine::Preferences::Save();
}

// What the control helpers need to place and style a row. It holds references and lives only while
// the screen is built, so the event handlers capture none of it.
struct Column {
    GameObject& card;
    float x;
    const ScreenLook& look;
};

// A switch showing the user data's value. The service is looked up when used.
void AddUserSwitch(const Column& column, const char* name, int row, std::string label,
                   bool (UserData::*read)() const, void (UserData::*write)(bool)) {
    ui::Toggle& toggle =
        kit::AddToggle(column.card, name, At(column.x, RowY(row), {kColumnWidth, kRowHeight}),
                       std::move(label), column.look.theme.toggle);
    // Without the service the switch keeps the state it was built with. The quiet setter keeps the
    // mere display of a value from counting as a change.
    if (const UserData* user = Bootstrap::GetService<UserData>())
        toggle.SetIsOnWithoutNotify((user->*read)());
    // Captures only the member pointer, not the service, so no pointer to the user data is held
    // between changes. If the service is absent at that moment, the change is not stored.
    toggle.onValueChanged.Subscribe(toggle, [write](bool on) {
        if (UserData* user = Bootstrap::GetService<UserData>()) {
            (user->*write)(on);
            // The user data has its own save; the preferences are not involved here.
            user->Save();
        }
    });
}

// The counterpart for settings reached through plain functions: the caller reads the value once,
// at build time, and `write` receives each later change.
void AddSwitch(const Column& column, const char* name, int row, std::string label, bool value,
               void (*write)(bool)) {
    ui::Toggle& toggle =
        kit::AddToggle(column.card, name, At(column.x, RowY(row), {kColumnWidth, kRowHeight}),
                       std::move(label), column.look.theme.toggle);
    toggle.SetIsOnWithoutNotify(value);
    toggle.onValueChanged.Subscribe(toggle, [write](bool on) {
        write(on);
        Save();
    });
}

// A caption that shows the value over a slider of whole steps from `low` to `high`.
ui::Slider& AddSlider(const Column& column, const char* name, int row, float low, float high,
                      float value, std::function<std::string(int)> caption,
                      std::function<void(int)> write) {
    // The caption takes y + 1 to y + 27 and the slider y - 29 to y + 1, so they meet without
    // overlapping. Together they are 56 high, which fits the pitch of 60 with 4 to spare.
    const float y = RowY(row);
    ui::Text& label = kit::AddLabel(
        column.card, std::string(name) + "Value", At(column.x, y + 14, {kColumnWidth, 26}),
        caption(static_cast<int>(value)), column.look.theme.caption.Sized(18));
    ui::Slider& slider = kit::AddSlider(column.card, name, At(column.x, y - 14, {kColumnWidth, 30}),
                                        "", column.look.theme.slider);
    slider.SetRange(low, high);
    slider.SetWholeNumbers(true);
    // Done before the subscription and without notifying, so opening the screen neither writes nor
    // saves anything.
    slider.SetValueWithoutNotify(value);
    // The label is captured by reference, which holds because caption and slider are made on the
    // same card. The two functions are moved into the handler, since it outlives this call.
    slider.onValueChanged.Subscribe(
        slider, [&label, caption = std::move(caption), write = std::move(write)](float moved) {
            // Rounds instead of truncating, so a float a hair under a whole step, such as 41.999,
            // still gives 42.
            const int whole = static_cast<int>(std::lround(moved));
            write(whole);
            Save();
            label.text = caption(whole);
        });
    return slider;
}

// A button that steps through `count` choices and shows the current one.
void AddChoice(const Column& column, const char* name, int row, int count, int current,
               std::function<std::string(int)> caption, std::function<void(int)> write) {
    ui::Button& button =
        kit::AddButton(column.card, name, At(column.x, RowY(row), {kColumnWidth, kRowHeight}),
                       caption(current), column.look.theme.secondaryButton);
    ui::Text* label = button.gameObject().GetComponentInChildren<ui::Text>();
    // The handler is mutable because it keeps the current index itself between presses. It works
    // on positions in the list, not on the values, and leaves their lookup to `caption` and
    // `write`.
    button.onClick.Subscribe(button, [label, count, current, caption = std::move(caption),
                                      write = std::move(write)]() mutable {
        // Wraps from the last choice to the first: with three choices, index 2 becomes (2 + 1) % 3
        // = 0. `count` must therefore be above zero.
        current = (current + 1) % count;
        write(current);
        Save();
        if (label != nullptr) label->text = caption(current);
    });
}

// Percent("Music volume", 80) gives "Music volume  80%".
std::string Percent(const char* what, int value) {
    return std::string(what) + "  " + std::to_string(value) + "%";
}

// Only a positive value needs its sign added: 15 gives "+15 ms", -15 brings its own minus, and
// zero stays "0 ms".
std::string Milliseconds(const char* what, int value) {
    return std::string(what) + "  " + (value > 0 ? "+" : "") + std::to_string(value) + " ms";
}

// A value that is not among the choices gives 0. The button then shows the first choice, and the
// next press moves to the second; the stored value stays as it is until that press.
template <class T, size_t N>
int IndexOf(const std::array<T, N>& choices, const T& value) {
    for (size_t i = 0; i < N; ++i) {
        if (choices[i] == value) return static_cast<int>(i);
    }
    return 0;
}

// Returns the audio offset's slider, which the calibration moves.
ui::Slider& BuildSoundColumn(const Column& column) {
    using namespace player_settings;
    // Centred at 218, the heading ends at 202 and so clears the first row's switch, which reaches
    // up to 192.
    kit::AddLabel(column.card, "SoundHeading", At(column.x, kTop + 48, {kColumnWidth, 32}),
                  "Sound and timing", column.look.theme.heading.Sized(22));
    AddUserSwitch(column, "sound", 0, "Sound", &UserData::IsSoundOn, &UserData::SetIsSoundOn);
    AddUserSwitch(column, "music", 1, "Music", &UserData::IsMusicOn, &UserData::SetIsMusicOn);
    // Volumes are stored as fractions and shown as percentages: 0.8 appears as 80, and moving to
    // 75 stores 0.75. The product is rounded because AddSlider truncates the value for its first
    // caption, where 28.999 would read as 28.
    AddSlider(
        column, "MusicVolume", 2, 0, 100, std::round(MusicVolume() * 100),
        [](int v) { return Percent("Music volume", v); },
        [](int v) { SetMusicVolume(static_cast<float>(v) / 100); });
    AddSlider(
        column, "EffectsVolume", 3, 0, 100, std::round(EffectsVolume() * 100),
        [](int v) { return Percent("Effects volume", v); },
        [](int v) { SetEffectsVolume(static_cast<float>(v) / 100); });
    // The same limit serves both directions, so zero lies in the middle of the track.
    const auto limit = static_cast<float>(timing_offsets::kLimitMs);
    ui::Slider& audioOffset = AddSlider(
        column, "AudioOffset", 4, -limit, limit, static_cast<float>(timing_offsets::AudioMs()),
        [](int v) { return Milliseconds("Audio offset", v); }, timing_offsets::SetAudioMs);
    AddSlider(
        column, "VisualOffset", 5, -limit, limit, static_cast<float>(timing_offsets::VisualMs()),
        [](int v) { return Milliseconds("Visual offset", v); }, timing_offsets::SetVisualMs);
    return audioOffset;
}

// Asked before anything is deleted: the reset cannot be undone, and its button sits among
// everyday switches.
GameObject& AddResetConfirmation(GameObject& screen, const ScreenLook& look,
                                 SettingController& settings) {
    // A half-black sheet over the whole screen that carries the question on a card of its own.
    // Hiding the sheet hides the card and both buttons with it.
    ui::Image& cover = kit::AddImage(screen, "ResetConfirmation", kit::Filling(), {0, 0, 0, 0.5f});
    cover.raycastTarget = true;  // the settings beneath take no press meanwhile
    GameObject& panel = cover.gameObject();
    GameObject& card = kit::AddPanel(panel, "Card", At(0, 0, {560, 300}), look.card).gameObject();
    kit::AddLabel(card, "Title", At(0, 96, {520, 50}), "Reset all progress?",
                  look.theme.title.Sized(36));
    kit::AddLabel(card, "Text", At(0, 30, {520, 30}),
                  "Stars, gold, paintings and skins go for good", look.theme.body);
    // Keeping is what a stray Return or Esc does.
    ui::Button& keep = screen_parts::AddAction(card, "no", At(-126, -82, {220, 56}),
                                               "Keep progress", look.theme.secondaryButton, nullptr,
                                               settings, [&panel] { panel.SetActive(false); });
    keep.isDefault = true;
    keep.isCancel = true;
    screen_parts::AddAction(card, "yes", At(126, -82, {220, 56}), "Reset", look.dangerButton,
                            nullptr, settings, [&settings, &panel] {
                                panel.SetActive(false);
                                settings.Reset();
                            });
    // Hidden only once its contents are built; the "Reset progress" button shows it.
    panel.SetActive(false);
    return panel;
}

// The confirmation must already exist, because the reset button keeps a reference to it. That
// button only opens the question; the reset itself runs from the "yes" button there.
void BuildDisplayColumn(const Column& column, SettingController& settings,
                        GameObject& confirmation) {
    using namespace player_settings;
    kit::AddLabel(column.card, "DisplayHeading", At(column.x, kTop + 48, {kColumnWidth, 32}),
                  "Display", column.look.theme.heading.Sized(22));
    AddSwitch(column, "fullscreen", 0, "Fullscreen", Fullscreen(), SetFullscreen);
    // AddChoice keeps the index between 0 and the count passed here, so the array lookups in both
    // functions stay in range.
    AddChoice(
        column, "WindowSize", 1, static_cast<int>(kWindowSizes.size()),
        IndexOf(kWindowSizes, Window()),
        [](int i) {
            const WindowSize size = kWindowSizes[static_cast<size_t>(i)];
            return "Window " + std::to_string(size.width) + " x " + std::to_string(size.height);
        },
        [](int i) { SetWindow(kWindowSizes[static_cast<size_t>(i)]); });
    AddSwitch(column, "vsync", 2, "Vertical sync", VSync(), SetVSync);
    // A cap of 0 stands for no limit and is captioned "none" instead of as a number.
    AddChoice(
        column, "FrameCap", 3, static_cast<int>(kFrameCaps.size()), IndexOf(kFrameCaps, FrameCap()),
        [](int i) {
            const int fps = kFrameCaps[static_cast<size_t>(i)];
            return fps == 0 ? std::string("Frame cap  none") : "Frame cap  " + std::to_string(fps);
        },
        [](int i) { SetFrameCap(kFrameCaps[static_cast<size_t>(i)]); });
    AddSwitch(column, "reducedflash", 4, "Reduced flashes", ReducedFlash(), SetReducedFlash);
    // At -106 this hint lies in the space of row 5, which this column leaves without a control. It
    // ends at -118, well above the reset button, whose top is at -166.
    kit::AddLabel(column.card, "DisplayHint", At(column.x, RowY(4) - 36, {kColumnWidth, 24}),
                  "Display changes apply at the next start", column.look.theme.caption.Sized(14));
    screen_parts::AddAction(column.card, "reset", At(column.x, RowY(6), {kColumnWidth, 48}),
                            "Reset progress", column.look.dangerButton, nullptr, settings,
                            [&confirmation] { confirmation.SetActive(true); });
    kit::AddLabel(column.card, "ResetHint", At(column.x, RowY(6) - 38, {kColumnWidth, 24}),
                  "Clears stars, gold and songs; keeps settings",
                  column.look.theme.caption.Sized(14));
}

}  // namespace

void BuildSettingsScene(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    // Over the home screen, which keeps its list loaded beneath.
    GameObject& screen = screen_parts::AddScreen(scene, "SettingsScreen", 60, look);
    screen_parts::AddDim(screen, look);
    GameObject& card =
        kit::AddPanel(screen, "Card", kit::Centered({0.5f, 0.5f}, {0, 0}, kCard), look.card)
            .gameObject();
    // Added before the columns, since the action buttons made there are given this controller.
    auto& settings = screen.AddComponent<SettingController>();
    kit::AddLabel(card, "Title", At(0, 272, {460, 56}), "Settings", look.theme.title);
    ui::Slider& audioOffset = BuildSoundColumn({card, -kColumnX, look});
    // The confirmation is built while the arguments are evaluated, so it is ready before the
    // column's reset button refers to it.
    BuildDisplayColumn({card, kColumnX, look}, settings,
                       AddResetConfirmation(screen, look, settings));
    // In row 6 like the reset button, so the two stand side by side at the foot of the columns.
    screen_parts::AddAction(card, "calibrate", At(-kColumnX, RowY(6), {kColumnWidth, 48}),
                            "Calibrate timing", look.theme.secondaryButton, nullptr, settings,
                            [&settings] { settings.Calibrate(); });
    // The result goes through SetValue, not the quiet setter, so the slider's own handler can
    // store, save and caption it as if the player had moved it.
    GameObject& calibration = calibration_panel::AddCalibrationPanel(
        screen, look, [&audioOffset](int ms) { audioOffset.SetValue(static_cast<float>(ms)); });
    // The calibration opens from the controller's event, not directly from the button. The panel
    // is activated before its metronome is looked up and started, and it must contain one.
    settings.OnCalibrateClick.Subscribe(settings, [&calibration] {
        calibration.SetActive(true);
        calibration.GetComponentInChildren<CalibrationMetronome>()->Begin();
    });
    // Spans -304 to -248, just inside the card's lower edge at -310 and below the two hints, which
    // end at -240.
    screen_parts::AddAction(card, "back", At(0, -276, {260, 56}), "Back", look.theme.primaryButton,
                            nullptr, settings, [&settings] { settings.Back(); })
        .isCancel = true;
    // Under the calibration, as the reset's hint is under the reset: the row above "Back".
    ui::Text& lastInput =
        kit::AddLabel(card, "LastInput", At(-kColumnX, RowY(6) - 38, {kColumnWidth, 24}), "",
                      look.theme.caption.Sized(14));
    card.AddComponent<LastInputLabel>().label = lastInput;
}

}  // namespace settings_screen
