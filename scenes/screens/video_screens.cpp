/*
 * Builds the two full-screen video panels from one shared routine, so they differ only in object
 * name, texts and the controller attached. The routine makes the screen, an opaque panel over it
 * and the panel's labels, then hands back the screen root. Each public builder adds its own
 * controller to that root as the last step, when the children are already in place.
 */
#include "scenes/screens/video_screens.h"

#include "framework/ui/preview_controller.h"
#include "gameplay/run/ads_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/screen_parts.h"

namespace video_screens {

using engine::Color;
using engine::GameObject;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;

namespace {

// Above every other screen: a video covers the whole window and takes every press.
constexpr int kVideoSortingOrder = 80;

GameObject& BuildVideoPanel(engine::Scene& scene, const char* name, const char* title,
                            const char* caption) {
    const ScreenLook look = screen_look::Tide();
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(scene.engine());
    GameObject& screen = screen_parts::AddScreen(scene, name, kVideoSortingOrder, look);
    // Nearly black with alpha 1, so nothing of the screen beneath shows through.
    GameObject& panel =
        kit::AddImage(screen, "Video", kit::Filling(), {0.01f, 0.01f, 0.02f, 1}).gameObject();
    // Makes the panel itself a target for presses; without it, a press beside the labels could
    // reach the screen below.
    panel.GetComponent<engine::ui::Image>()->raycastTarget = true;
    GameObject& tag = kit::AddPanel(panel, "Tag", kit::Pinned({0, 1}, {24, -24}, {64, 34}),
                                    {Color{1, 0.82f, 0.25f, 1}, look.theme.panel.shape})
                          .gameObject();
    kit::AddLabel(tag, "Text", kit::Filling(), "AD", look.theme.caption.WithColor(Color::Black()));
    // The badge spans -10 to 110 about the centre, the title -75 to -25 and the caption -110 to
    // -80, so the three stack without touching.
    kit::AddIcon(panel, "Play", kit::Centered({0.5f, 0.5f}, {0, 50}, {120, 120}), icons.playBadge,
                 Color{1, 1, 1, 0.9f});
    kit::AddLabel(panel, "Title", kit::Centered({0.5f, 0.5f}, {0, -50}, {600, 50}), title,
                  look.theme.heading.Sized(34));
    kit::AddLabel(panel, "Caption", kit::Centered({0.5f, 0.5f}, {0, -95}, {600, 30}), caption,
                  look.theme.caption);
    // The root is returned, not the panel, so the controller sits on the object that owns the
    // whole screen.
    return screen;
}

}  // namespace

void BuildAdsScene(engine::Scene& scene) {
    BuildVideoPanel(scene, "AdsScreen", "Sponsored video", "Your reward comes when the video ends")
        .AddComponent<AdsController>();
}

void BuildPreviewScene(engine::Scene& scene) {
    BuildVideoPanel(scene, "PreviewScreen", "Song preview", "Watch the video to play this song")
        .AddComponent<PreviewController>();
}

}  // namespace video_screens
