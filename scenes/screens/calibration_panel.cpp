/*
 * Builds a hidden card that measures the player's audio offset from taps made along with a
 * metronome. The metronome sits on the tap ring and reports through two events: one updates the
 * tap count, the other turns the finished measurement into a proposal. That proposal lives in one
 * shared optional, which the events write and the Keep button reads. Nothing reaches the stored
 * settings until Keep is pressed.
 */
#include "scenes/screens/calibration_panel.h"

#include "gameplay/calibration/calibration.h"
#include "gameplay/calibration/calibration_metronome.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/screen_parts.h"

#include <memory>
#include <optional>
#include <string>

namespace calibration_panel {

using engine::GameObject;
using engine::Vector2;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// The same size as the settings card, over it.
constexpr Vector2 kCard{700, 620};

// Offsets run from the parent's centre with y upwards. On the 700 by 620 card, a 200-wide button
// at x 220 spans 120 to 320, inside the edge at 350.
kit::Placement At(float x, float y, Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {x, y}, size);
}

std::string TapCount(int taps) {
    return "Taps  " + std::to_string(taps) + " / " + std::to_string(calibration::kTapsWanted);
}

// Only a positive offset needs its sign added, since to_string writes the minus itself: 35 gives
// "+35 ms", -20 gives "-20 ms" and 0 gives "0 ms".
std::string Proposal(std::optional<int> offset) {
    if (!offset) return "No taps were heard. Try again?";
    return "Your audio offset: " + std::string(*offset > 0 ? "+" : "") + std::to_string(*offset) +
           " ms";
}

}  // namespace

// Returns the full-screen cover, inactive, so activating that one object shows the dimming and the
// card together. The Keep button holds its own copy of `kept`.
GameObject& AddCalibrationPanel(GameObject& screen, const screen_look::ScreenLook& look,
                                const std::function<void(int)>& kept) {
    ui::Image& cover = kit::AddImage(screen, "CalibrationPanel", kit::Filling(), {0, 0, 0, 0.4f});
    cover.raycastTarget = true;  // the settings beneath take no press meanwhile
    GameObject& panel = cover.gameObject();
    GameObject& card = kit::AddPanel(panel, "Card", At(0, 0, kCard), look.card).gameObject();
    kit::AddLabel(card, "Title", At(0, 262, {600, 56}), "Calibrate timing", look.theme.title);
    kit::AddLabel(card, "Instructions", At(0, 206, {640, 30}),
                  "Tap the circle, or press Space, on each click", look.theme.body);

    const screen_parts::ScreenIcons& icons = screen_parts::Icons(screen.engine());
    // A glow that lights on each click inside the ring the player taps.
    ui::Image& flash = kit::AddIcon(card, "Flash", At(0, 40, {260, 260}), icons.glow, look.starLit);
    ui::Image& target =
        kit::AddIcon(card, "target", At(0, 40, {220, 220}), icons.ring, look.starLit);
    target.raycastTarget = true;
    auto& metronome = target.gameObject().AddComponent<CalibrationMetronome>();
    metronome.target = flash;

    ui::Text& status =
        kit::AddLabel(card, "Taps", At(0, -100, {400, 34}), TapCount(0), look.theme.heading);
    ui::Text& result = kit::AddLabel(card, "Proposal", At(0, -146, {600, 34}), "",
                                     look.theme.heading.WithColor(look.starLit));
    // Shared ownership, because the callbacks run after this function has returned and must all
    // see the same value.
    auto proposed = std::make_shared<std::optional<int>>();
    ui::Button& keep = screen_parts::AddAction(card, "keep", At(220, -236, {200, 56}), "Keep",
                                               look.theme.primaryButton, nullptr, metronome,
                                               [proposed, kept, &panel] {
                                                   // An empty proposal leaves the panel open and the
                                                   // stored offset as it was.
                                                   if (!*proposed) return;
                                                   timing_offsets::SetAudioMs(**proposed);
                                                   engine::Preferences::Save();
                                                   // Read back after the store, so the caller gets the
                                                   // offset now in force.
                                                   kept(timing_offsets::AudioMs());
                                                   panel.SetActive(false);
                                               });
    keep.gameObject().SetActive(false);
    screen_parts::AddAction(card, "again", At(0, -236, {200, 56}), "Start again",
                            look.theme.secondaryButton, nullptr, metronome,
                            [&metronome] { metronome.Begin(); });
    screen_parts::AddAction(card, "CalibrationBack", At(-220, -236, {200, 56}), "Back",
                            look.theme.secondaryButton, nullptr, metronome,
                            [&metronome, &panel] {
                                metronome.Stop();
                                panel.SetActive(false);
                            })
        .isCancel = true;

    // A count of zero withdraws the earlier proposal and hides Keep, so a new round can't save the
    // previous round's result.
    metronome.progressed.Subscribe(metronome, [&status, &result, &keep, proposed](int taps) {
        status.text = TapCount(taps);
        if (taps == 0) {
            result.text = "";
            proposed->reset();
            keep.gameObject().SetActive(false);
        }
    });
    // Clamped before it is shown, so the text and Keep use the same number. Without a measurement
    // the text asks for another try and Keep stays hidden.
    metronome.finished.Subscribe(metronome, [&result, &keep, proposed](std::optional<int> offset) {
        *proposed = offset ? std::optional<int>(timing_offsets::Clamped(*offset)) : std::nullopt;
        result.text = Proposal(*proposed);
        keep.gameObject().SetActive(proposed->has_value());
    });
    panel.SetActive(false);
    return panel;
}

}  // namespace calibration_panel
