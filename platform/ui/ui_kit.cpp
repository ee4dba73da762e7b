/*
 * Assembles ready-made UI pieces as trees of child objects. AddRect creates and places each child;
 * AddImage and AddLabel put a graphic on it, and the panel, icon, button, toggle and slider
 * builders combine these. Images and labels start without pointer events, and the controls turn
 * them back on for the one image that should take the press. Measures that depend on a height are
 * read once, after placement.
 */
#include "platform/ui/ui_kit.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine::ui::kit {

namespace {

// Sets the image type along with the sprite: a shape is sliced so its corners keep their size when
// the box stretches, and a null shape leaves a plain rectangle.
void Paint(Image& image, const BoxStyle& style) {
    image.color = style.color;
    image.sprite = style.shape;
    image.type = style.shape ? ImageType::Sliced : ImageType::Simple;
}

void AddEffect(Text& text, const TextStyle& style) {
    if (style.effect == TextEffect::None) return;
    // Both branches bind to a Shadow reference, so Outline has to stay derived from Shadow for the
    // shared settings below to apply.
    Shadow& effect = style.effect == TextEffect::Outline ? text.gameObject().AddComponent<Outline>()
                                                         : text.gameObject().AddComponent<Shadow>();
    effect.effectColor = style.effectColor;
    effect.effectDistance = style.effectDistance;
}

// The label and icon inside a button face `height` tall.
void AddButtonContent(GameObject& face, float height, std::string label, const ButtonStyle& style,
                      std::shared_ptr<Sprite> icon) {
    if (icon == nullptr) {
        AddLabel(face, "Label", Filling(), std::move(label), style.label);
        return;
    }
    // The icon takes 60% of the face's height: 26.4 units on a face 44 tall.
    const float iconSize = height * 0.6f;
    if (label.empty()) {
        AddIcon(face, "Icon", Centered({0.5f, 0.5f}, {0, 0}, {iconSize, iconSize}), std::move(icon),
                style.label.color);
        return;
    }
    // The gap above and below the icon, used again on its left: (44 - 26.4) / 2 = 8.8.
    const float inset = (height - iconSize) / 2;
    AddIcon(face, "Icon", Pinned({0, 0.5f}, {inset, 0}, {iconSize, iconSize}), std::move(icon),
            style.label.color);
    // The label centres in what the icon leaves, keeping the same inset on the right.
    const float taken = 2 * inset + iconSize;
    // With a height of 44, taken is 44 and the inset 8.8. On a face 200 wide the label is 200 -
    // 52.8 = 147.2 wide and its centre moves right by 17.6, so it runs from 44 to 191.2.
    AddLabel(face, "Label",
             Stretched({0, 0}, {1, 1}, {-taken - inset, 0}, {(taken - inset) / 2, 0}),
             std::move(label), style.label);
}

}  // namespace

Canvas& MakeScreenCanvas(GameObject& object, int sortingOrder, const Theme& theme) {
    object.AddComponent<RectTransform>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::FitReference;
    scaler.referenceResolution = theme.referenceResolution;
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, placement);
    return object;
}

Image& AddImage(GameObject& parent, std::string name, const Placement& placement, Color color) {
    auto& image = AddRect(parent, std::move(name), placement).AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Goes through AddImage so a panel also starts without pointer events; Paint then adds the shape.
Image& AddPanel(GameObject& parent, std::string name, const Placement& placement,
                const BoxStyle& style) {
    Image& image = AddImage(parent, std::move(name), placement, style.color);
    Paint(image, style);
    return image;
}

Image& AddIcon(GameObject& parent, std::string name, const Placement& placement,
               std::shared_ptr<Sprite> sprite, Color color) {
    Image& image = AddImage(parent, std::move(name), placement, color);
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    return image;
}

Text& AddLabel(GameObject& parent, std::string name, const Placement& placement, std::string text,
               const TextStyle& style) {
    auto& label = AddRect(parent, std::move(name), placement).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.fontStyle = style.fontStyle;
    label.alignment = style.alignment;
    label.raycastTarget = false;
    // The effect is a component on the label's own object, so it comes after the Text exists.
    AddEffect(label, style);
    return label;
}

Button& AddButton(GameObject& parent, std::string name, const Placement& placement,
                  std::string label, const ButtonStyle& style, std::shared_ptr<Sprite> icon) {
    Image& face = AddPanel(parent, std::move(name), placement, style.face);
    // Undoes AddImage's default for the face alone. The icon and label stay without pointer
    // events, so they don't take the press from it.
    face.raycastTarget = true;
    AddButtonContent(face.gameObject(), face.rectTransform().rect().height, std::move(label), style,
                     std::move(icon));
    return face.gameObject().AddComponent<Button>();
}

Toggle& AddToggle(GameObject& parent, std::string name, const Placement& placement,
                  std::string label, const ToggleStyle& style) {
    // A clear backing, so the label and the gap take the press too.
    Image& row = AddImage(parent, std::move(name), placement, Color::Clear());
    row.raycastTarget = true;
    // Read after placement, since the square box takes its side from the row's height at this
    // moment and doesn't follow later changes.
    const float side = row.rectTransform().rect().height;
    Image& box =
        AddPanel(row.gameObject(), "Box", Pinned({0, 0.5f}, {0, 0}, {side, side}), style.box);
    Text& check = AddLabel(box.gameObject(), "Check", Filling(), "\u2713", style.check);
    // With a side of 44 and a gap of 12 the label starts at 56. In a row 300 wide it is 244 wide
    // and shifted right by 28, which ends it at the row's right edge.
    const float labelStart = side + style.gap;
    AddLabel(row.gameObject(), "Label",
             Stretched({0, 0}, {1, 1}, {-labelStart, 0}, {labelStart / 2, 0}), std::move(label),
             style.label);
    auto& toggle = row.gameObject().AddComponent<Toggle>();
    // The press lands on the clear row, but the box is the graphic that stands for the control's
    // state.
    toggle.targetGraphic = &box;
    toggle.graphic = &check;
    // The check mark is assigned after the toggle was added, so this call is what brings it in
    // line with the off state, without raising an event.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

Slider& AddSlider(GameObject& parent, std::string name, const Placement& placement,
                  std::string label, const SliderStyle& style) {
    GameObject& row = AddRect(parent, std::move(name), placement);
    // An empty label takes no width, so the track then begins at the left of the row.
    const float labelWidth = label.empty() ? 0 : style.labelWidth;
    if (!label.empty()) {
        // Both horizontal anchors lie on the left edge, so the growth is the full width and half
        // of it is the centre's position.
        AddLabel(row, "Label", Stretched({0, 0}, {0, 1}, {labelWidth, 0}, {labelWidth / 2, 0}),
                 std::move(label), style.label);
    }
    // The track is only trackHeight tall, but a press over the handle's height still lands; it
    // stops half a handle short of each end, so the handle stays inside the row.
    const float trackStart = labelWidth + style.handleSize.x / 2;
    const float trackEnd = style.handleSize.x / 2;
    // With a label width of 110 and a handle 22 wide, trackStart is 121 and trackEnd 11. In a row
    // 400 wide the track is 268 wide with its centre at 255, so it runs from 121 to 389.
    Image& hitArea =
        AddImage(row, "Track",
                 Stretched({0, 0.5f}, {1, 0.5f}, {-trackStart - trackEnd, style.handleSize.y},
                           {(trackStart - trackEnd) / 2, 0}),
                 Color::Clear());
    hitArea.raycastTarget = true;
    GameObject& track = hitArea.gameObject();
    AddPanel(track, "Background", Stretched({0, 0.5f}, {1, 0.5f}, {0, style.trackHeight}),
             style.track);
    // Fills the track, so the anchors the slider sets on the fill are fractions of the track. The
    // fill has no width of its own: at 0.25 on a track of 268 it is 67 wide.
    GameObject& fillArea = AddRect(track, "Fill Area", Filling());
    Image& fill = AddPanel(fillArea, "Fill",
                           Stretched({0, 0.5f}, {0, 0.5f}, {0, style.trackHeight}), style.fill);
    // The slider measures presses against the handle's parent, so this area must match the track's
    // rect.
    GameObject& handleArea = AddRect(track, "Handle Area", Filling());
    Image& handle =
        AddPanel(handleArea, "Handle", Centered({0, 0.5f}, {0, 0}, style.handleSize), style.handle);
    // Sits on the object whose image takes the press, which keeps the label outside the sliding
    // area.
    auto& slider = track.AddComponent<Slider>();
    slider.targetGraphic = &handle;
    slider.fillRect = &fill.rectTransform();
    slider.handleRect = &handle.rectTransform();
    return slider;
}

}  // namespace engine::ui::kit
