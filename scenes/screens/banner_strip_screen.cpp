#include "scenes/screens/banner_strip_screen.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"
#include "services/ads/banner_strip.h"

namespace banner_strip_screen {

using engine::Color;
using engine::GameObject;
namespace kit = engine::ui::kit;

namespace {

// Over every screen, under the rewarded-video overlay (90), which owns the whole window.
constexpr int kBannerSortingOrder = 85;
// The home footer's song pill starts 22 above the bottom: the strip stays below it.
constexpr float kStripHeight = 20;

}  // namespace

void AddBannerStrip(GameObject& parent) {
    const screen_look::ScreenLook look = screen_look::Coral();
    GameObject& canvas =
        screen_parts::MakeScreen(parent.CreateChild("BannerCanvas"), kBannerSortingOrder, look);
    auto& banner = canvas.AddComponent<BannerStrip>();
    engine::ui::Image& strip =
        kit::AddImage(canvas, "BannerStrip",
                      kit::Stretched({0, 0}, {1, 0}, {0, kStripHeight}, {0, kStripHeight / 2}),
                      Color{0.15f, 0.13f, 0.27f, 0.97f});
    GameObject& tag =
        kit::AddPanel(strip.gameObject(), "Tag", kit::Pinned({0, 0.5f}, {12, -1}, {70, 15}),
                      {Color{1, 0.82f, 0.25f, 1}, look.theme.panel.shape})
            .gameObject();
    kit::AddLabel(tag, "Text", kit::Filling(), "Sponsor",
                  look.theme.caption.Sized(12).WithColor(Color::Black()));
    kit::AddLabel(strip.gameObject(), "Text", kit::Stretched({0, 0}, {1, 1}, {-180, 0}),
                  "Tidemark Gallery Pass: every painting, every room",
                  look.theme.caption.Sized(13).WithColor(Color{0.93f, 0.92f, 0.97f, 1}));
    // A thin lit edge sets the strip apart from the screen's dark footer.
    kit::AddImage(strip.gameObject(), "Edge", kit::Stretched({0, 1}, {1, 1}, {0, 2}, {0, -1}),
                  look.accent.WithAlpha(0.8f));
    strip.gameObject().SetActive(false);
    banner.strip = strip;
}

}  // namespace banner_strip_screen
