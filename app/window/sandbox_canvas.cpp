// The sandbox's UI half, built with the UI kit: a scaled canvas with a panel, outlined texts,
// filled images, a raw image, a faded group, and a panel of every kit widget (buttons, a toggle
// and a slider that work); a second canvas sorted on top with a masked ticker.

#include "app/window/sandbox_scene.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_kit.h"
#include "scenes/art/ui_sprites.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace tidemark::sandbox {
namespace {

using namespace engine;
using namespace engine::ui;

std::shared_ptr<Texture2D> Rainbow() {
    auto texture = std::make_shared<Texture2D>(64, 16);
    for (int x = 0; x < 64; ++x) {
        const float h = x / 64.0f * 6;
        const Color color{Mathf::Clamp01(std::abs(h - 3) - 1), Mathf::Clamp01(2 - std::abs(h - 2)),
                          Mathf::Clamp01(2 - std::abs(h - 4)), 1};
        for (int y = 0; y < 16; ++y)
            texture->SetPixel(x, y, color);
    }
    texture->Apply();
    return texture;
}

// Runs the fills round and writes the value of the slider and the clicks into the label.
class CanvasMotion : public Component {
  public:
    Ref<Image> progress;
    Ref<Image> radial;
    Ref<Text> percent;
    Ref<Text> status;
    Ref<Slider> slider;
    Ref<Toggle> toggle;
    Ref<RectTransform> ticker;
    int clicks = 0;

    void Update() override {
        const float t = static_cast<float>(time().time);
        const float fill = std::fmod(t / 6, 1.0f);
        progress->SetFillAmount(fill);
        radial->SetFillAmount(std::fmod(t / 3, 1.0f));
        percent->text = std::to_string(static_cast<int>(fill * 100)) + "%";
        char line[96];
        std::snprintf(line, sizeof line, "clicks %d   toggle %s   slider %.2f", clicks,
                      toggle->isOn() ? "on" : "off", slider->value());
        status->text = line;
        ticker->SetAnchoredPosition({-std::fmod(t * 80, 520.0f) + 220, 0});
    }
};

// A second canvas, sorted over the first: a badge across the panel's corner and a ticker clipped
// by its mask.
RectTransform& BuildOverlayCanvas(Engine& engine, const kit::Theme& theme) {
    GameObject& root =
        kit::MakeScreenCanvas(engine.CreateGameObject("Overlay Canvas"), 1, theme).gameObject();
    Image& badge = kit::AddPanel(root, "Badge", kit::Pinned({0, 1}, {285, -5}, {70, 40}),
                                 {{0.98f, 0.8f, 0.1f, 1}, theme.panel.shape});
    kit::AddLabel(badge.gameObject(), "Text", kit::Filling(), "top",
                  theme.caption.WithColor(Color::Black()));

    Image& window = kit::AddImage(root, "Ticker", kit::Pinned({1, 1}, {-150, -240}, {220, 36}),
                                  {0, 0, 0, 0.6f});
    window.gameObject().AddComponent<RectMask2D>();
    Text& ticker =
        kit::AddLabel(window.gameObject(), "Text", kit::Pinned({0, 0.5f}, {0, 0}, {300, 36}),
                      "clipped by a RectMask2D", theme.caption.Aligned(TextAnchor::MiddleLeft));
    return ticker.rectTransform();
}

// Every kit widget in one panel at the bottom centre: a heading, buttons with and without an
// icon, a row of icons, a toggle, a slider, a label over a picture, and a status line with a
// shadow that reports what the controls hold.
struct KitShowcase {
    Button* button;
    Toggle* toggle;
    Slider* slider;
    Text* status;
};

KitShowcase BuildKitPanel(GameObject& root, const kit::Theme& theme) {
    const auto star = ui_sprites::StarSprite(64);
    constexpr float kWidth = 560, kColumnGap = 16;
    const float row = theme.rowHeight;
    kit::Stack rows(Axis::Vertical, theme.padding, theme.spacing);
    const kit::Placement heading = rows.Next(30), columns = rows.Next(3 * row + 2 * theme.spacing),
                         statusRow = rows.Next(24);
    Image& panel = kit::AddPanel(
        root, "Kit", kit::Pinned({0.5f, 0}, {0, 20}, {kWidth, rows.Length()}), theme.panel);
    GameObject& box = panel.gameObject();
    kit::AddLabel(box, "Heading", heading, "UI kit", theme.heading.Sized(26));

    GameObject& area = kit::AddRect(box, "Columns", columns);
    kit::Stack across(Axis::Horizontal, 0, kColumnGap);
    const float columnWidth = (kWidth - 2 * theme.padding - kColumnGap) / 2;
    GameObject& left = kit::AddRect(area, "Left", across.Next(columnWidth));
    GameObject& right = kit::AddRect(area, "Right", across.Next(columnWidth));

    kit::Stack leftRows(Axis::Vertical, 0, theme.spacing);
    Button& play =
        kit::AddButton(left, "Play", leftRows.Next(row), "Play", theme.primaryButton, star);
    kit::AddButton(left, "Back", leftRows.Next(row), "Back", theme.secondaryButton);
    GameObject& stars = kit::AddRect(left, "Stars", leftRows.Next(row));
    for (int i = 0; i < 3; ++i) {
        kit::AddIcon(stars, "Star",
                     kit::Centered({0.5f, 0.5f}, {kit::CenteredOffset(i, 3, 44), 0}, {36, 36}),
                     star, i < 2 ? Color{1, 0.82f, 0.2f, 1} : Color{0.3f, 0.32f, 0.42f, 1});
    }

    kit::Stack rightRows(Axis::Vertical, 0, theme.spacing);
    Toggle& toggle = kit::AddToggle(right, "Sound", rightRows.Next(row), "Sound", theme.toggle);
    toggle.SetIsOn(true);
    Slider& slider = kit::AddSlider(right, "Music", rightRows.Next(row), "Music", theme.slider);
    slider.SetValue(0.35f);
    GameObject& picture = right.CreateChild("Picture");
    kit::Place(picture, rightRows.Next(row));
    picture.AddComponent<RawImage>().texture = Rainbow();
    kit::AddLabel(picture, "Text", kit::Filling(), "over a picture",
                  theme.body.WithEffect(kit::TextEffect::Outline));

    Text& status = kit::AddLabel(box, "Status", statusRow, "",
                                 theme.caption.WithEffect(kit::TextEffect::Shadow));
    return {&play, &toggle, &slider, &status};
}

}  // namespace

void BuildCanvas(Engine& engine) {
    const kit::Theme theme = kit::DefaultTheme();
    GameObject& root =
        kit::MakeScreenCanvas(engine.CreateGameObject("Canvas"), 0, theme).gameObject();

    // The left column: title, progress bar, a faded group.
    Image& panel = kit::AddPanel(root, "Panel", kit::Pinned({0, 1}, {20, -20}, {300, 110}),
                                 {kSandboxPanel, theme.panel.shape});
    kit::AddLabel(panel.gameObject(), "Text", kit::Filling(10), "Tidemark sandbox",
                  theme.title.Sized(30).WithEffect(kit::TextEffect::Outline));

    Image& bar = kit::AddImage(root, "Progress", kit::Pinned({0, 1}, {20, -145}, {300, 26}),
                               {0.15f, 0.15f, 0.2f, 1});
    Image& progress =
        kit::AddImage(bar.gameObject(), "Fill", kit::Filling(), {0.98f, 0.75f, 0.2f, 1});
    progress.type = ImageType::Filled;
    progress.fillMethod = FillMethod::Horizontal;
    Text& percent = kit::AddLabel(bar.gameObject(), "Text", kit::Filling(), "0%",
                                  theme.caption.Sized(18).WithEffect(kit::TextEffect::Outline));

    GameObject& faded = kit::AddRect(root, "Faded", kit::Pinned({0, 1}, {20, -185}, {300, 50}));
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    kit::AddImage(faded, "Backing", kit::Filling(), Color::White());
    kit::AddLabel(faded, "Text", kit::Filling(), "half alpha group",
                  theme.body.WithColor(Color::Black()));

    // The right column: a radial fill and a raw image (the ticker is on the overlay canvas).
    Image& radial = kit::AddImage(root, "Radial", kit::Pinned({1, 1}, {-40, -120}, {90, 90}),
                                  {0.4f, 1, 0.5f, 1});
    radial.type = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;
    GameObject& raw = kit::AddRect(root, "Raw", kit::Pinned({1, 1}, {-30, -290}, {240, 40}));
    raw.AddComponent<RawImage>().texture = Rainbow();

    const KitShowcase kitPanel = BuildKitPanel(root, theme);

    auto& motion = root.AddComponent<CanvasMotion>();
    motion.progress = &progress;
    motion.radial = &radial;
    motion.percent = &percent;
    motion.status = kitPanel.status;
    motion.slider = kitPanel.slider;
    motion.toggle = kitPanel.toggle;
    motion.ticker = &BuildOverlayCanvas(engine, theme);
    kitPanel.button->onClick.Subscribe(motion, [&motion] { ++motion.clicks; });
}

}  // namespace tidemark::sandbox
