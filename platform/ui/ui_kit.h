#pragma once
// Builders for the pieces every screen is made of: a scaled screen canvas, panels, labels,
// icons, and buttons, toggles and sliders that work. Each adds a named child to `parent`, laid
// out by a Placement (ui_layout.h) and styled from a Theme (ui_theme.h), and returns its main
// component. Decorations (images, panels, labels, icons) take no pointer events; a panel that
// must stop clicks to what is under it sets raycastTarget itself. Buttons and toggles size their
// icon and box for the height they have when built: give them a fixed height (a Stack row, a
// Centered or Pinned placement), not one that follows the window.

#include "platform/engine/math.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_theme.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace engine::ui {
class Button;
class Canvas;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace engine::ui::kit {

// Makes `object` a root canvas drawn in `sortingOrder`, scaled so the theme's reference
// resolution fits any window (CanvasScaler's FitReference).
Canvas& MakeScreenCanvas(GameObject& object, int sortingOrder, const Theme& theme);

// An empty rect to group and place children.
GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement);
// A plain coloured rectangle.
Image& AddImage(GameObject& parent, std::string name, const Placement& placement, Color color);
// A box in its style's colour and shape (Theme::panel for a panel).
Image& AddPanel(GameObject& parent, std::string name, const Placement& placement,
                const BoxStyle& style);
// A sprite shown whole inside the rect, its aspect kept.
Image& AddIcon(GameObject& parent, std::string name, const Placement& placement,
               std::shared_ptr<Sprite> sprite, Color color = Color::White());
// A text; its style's effect adds a Shadow or an Outline.
Text& AddLabel(GameObject& parent, std::string name, const Placement& placement, std::string text,
               const TextStyle& style);

// A face with a "Label" child, and an "Icon" child when `icon` is given: before the label, or
// centred alone when the label is empty. The whole face takes the press.
Button& AddButton(GameObject& parent, std::string name, const Placement& placement,
                  std::string label, const ButtonStyle& style,
                  std::shared_ptr<Sprite> icon = nullptr);
// A row: a "Box" square as tall as the row with its "Check" mark, then the "Label". A press
// anywhere on the row flips it.
Toggle& AddToggle(GameObject& parent, std::string name, const Placement& placement,
                  std::string label, const ToggleStyle& style);
// A row: the "Label" (none when empty), then the slider's "Track" ("Fill Area"/"Fill", "Handle
// Area"/"Handle"), which takes presses and drags. The value runs 0..1 until the caller sets a
// range.
Slider& AddSlider(GameObject& parent, std::string name, const Placement& placement,
                  std::string label, const SliderStyle& style);

}  // namespace engine::ui::kit
