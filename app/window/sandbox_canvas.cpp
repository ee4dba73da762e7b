// The sandbox's UI half: a scaled canvas with a panel, outlined texts, filled images, a raw
// image, a faded group, and a button, a toggle and a slider that work; a second canvas sorted
// on top with a masked ticker.

#include "app/window/sandbox_scene.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace tidemark::sandbox {
namespace {

using namespace engine;
using namespace engine::ui;

// A rect anchored to a corner or edge of its parent (`anchor`, also the pivot), `offset` from it.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

Image& AddImage(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                Vector2 size, Color color) {
    GameObject& object = parent.CreateChild(name);
    Place(object, anchor, offset, size);
    auto& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& AddText(GameObject& parent, const std::string& content, Vector2 anchor, Vector2 offset,
              Vector2 size, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject& object = parent.CreateChild("Text");
    Place(object, anchor, offset, size);
    auto& text = object.AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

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
RectTransform& BuildOverlayCanvas(Engine& engine) {
    GameObject& root = engine.CreateGameObject("Overlay Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = 1;
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;

    Image& badge = AddImage(root, "Badge", {0, 1}, {285, -5}, {70, 40}, {0.98f, 0.8f, 0.1f, 1});
    AddText(badge.gameObject(), "top", {0.5f, 0.5f}, {0, 0}, {70, 40}, 20).color = Color::Black();

    Image& window = AddImage(root, "Ticker", {1, 1}, {-150, -240}, {220, 36}, {0, 0, 0, 0.6f});
    window.gameObject().AddComponent<RectMask2D>();
    Text& ticker = AddText(window.gameObject(), "clipped by a RectMask2D", {0, 0.5f}, {0, 0},
                           {300, 36}, 20, TextAnchor::MiddleLeft);
    ticker.rectTransform().SetPivot({0, 0.5f});
    return ticker.rectTransform();
}

Slider& AddSlider(GameObject& parent, Vector2 offset) {
    Image& track = AddImage(parent, "Slider", {0, 0}, offset, {260, 18}, {0.2f, 0.22f, 0.3f, 1});
    GameObject& fillArea = track.gameObject().CreateChild("Fill Area");
    fillArea.AddComponent<RectTransform>().FillParent();
    Image& fill = AddImage(fillArea, "Fill", {0, 0}, {0, 0}, {0, 0}, {0.3f, 0.75f, 1, 1});
    GameObject& handleArea = track.gameObject().CreateChild("Handle Area");
    handleArea.AddComponent<RectTransform>().FillParent();
    Image& handle = AddImage(handleArea, "Handle", {0, 0.5f}, {0, 0}, {24, 30}, Color::White());
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.fillRect = &fill.rectTransform();
    slider.handleRect = &handle.rectTransform();
    slider.SetValue(0.35f);
    return slider;
}

}  // namespace

void BuildCanvas(Engine& engine) {
    GameObject& root = engine.CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;

    Image& panel = AddImage(root, "Panel", {0, 1}, {20, -20}, {300, 110}, kSandboxPanel);
    Text& title =
        AddText(panel.gameObject(), "Tidemark sandbox", {0.5f, 0.5f}, {0, 0}, {280, 60}, 30);
    title.fontStyle = FontStyle::Bold;
    title.gameObject().AddComponent<Outline>().effectDistance = {2, -2};

    Image& bar =
        AddImage(root, "Progress", {0.5f, 1}, {0, -30}, {420, 26}, {0.15f, 0.15f, 0.2f, 1});
    Image& progress =
        AddImage(bar.gameObject(), "Fill", {0, 0}, {0, 0}, {420, 26}, {0.98f, 0.75f, 0.2f, 1});
    progress.type = ImageType::Filled;
    progress.fillMethod = FillMethod::Horizontal;
    Text& percent = AddText(bar.gameObject(), "0%", {0.5f, 0.5f}, {0, 0}, {120, 26}, 18);
    percent.gameObject().AddComponent<Outline>();

    Image& radial = AddImage(root, "Radial", {1, 1}, {-40, -120}, {90, 90}, {0.4f, 1, 0.5f, 1});
    radial.type = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;

    GameObject& rawObject = root.CreateChild("Raw");
    Place(rawObject, {1, 0}, {-30, 30}, {240, 40});
    rawObject.AddComponent<RawImage>().texture = Rainbow();

    GameObject& faded = root.CreateChild("Faded");
    Place(faded, {0, 0}, {20, 150}, {300, 60});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(faded, "Backing", {0, 0}, {0, 0}, {300, 60}, Color::White());
    AddText(faded, "half alpha group", {0, 0}, {0, 0}, {300, 60}, 22).color = Color::Black();

    Image& buttonImage =
        AddImage(root, "Button", {0, 0}, {20, 80}, {160, 50}, {0.25f, 0.55f, 0.9f, 1});
    auto& button = buttonImage.gameObject().AddComponent<Button>();
    AddText(buttonImage.gameObject(), "Button", {0.5f, 0.5f}, {0, 0}, {160, 50}, 22);

    Image& toggleBox = AddImage(root, "Toggle", {0, 0}, {200, 85}, {40, 40}, Color::White());
    Image& check = AddImage(toggleBox.gameObject(), "Check", {0.5f, 0.5f}, {0, 0}, {26, 26},
                            {0.1f, 0.6f, 0.2f, 1});
    check.rectTransform().SetPivot({0.5f, 0.5f});
    auto& toggle = toggleBox.gameObject().AddComponent<Toggle>();
    toggle.graphic = &check;
    toggle.SetIsOn(true);

    Slider& slider = AddSlider(root, {20, 30});

    Text& status = AddText(root, "", {0.5f, 0}, {0, 90}, {600, 30}, 20);
    status.gameObject().AddComponent<Outline>().effectColor = {0, 0, 0, 0.8f};

    auto& motion = root.AddComponent<CanvasMotion>();
    motion.progress = &progress;
    motion.radial = &radial;
    motion.percent = &percent;
    motion.status = &status;
    motion.slider = &slider;
    motion.toggle = &toggle;
    motion.ticker = &BuildOverlayCanvas(engine);
    button.onClick.Subscribe(motion, [&motion] { ++motion.clicks; });
}

}  // namespace tidemark::sandbox
