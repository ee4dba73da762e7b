#pragma once
// The pieces the menu screens share, built with the UI kit in a ScreenLook: the screen canvas
// and its backdrop, named buttons, star rows, the loading overlay and the no-internet notice.
// Controls are named for what they do ("home", "settings", ...), so a player's words find them.

#include "platform/engine/game_object.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/ui_layout.h"
#include "scenes/screens/screen_look.h"

#include <functional>
#include <memory>
#include <string>

class StarList;

namespace engine {
class Engine;
class Scene;
}  // namespace engine
namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace screen_parts {

// The icons of the menu screens, white (each image tints its own).
struct ScreenIcons {
    std::shared_ptr<engine::Sprite> playBadge, videoBadge, video, gear, palette, headphones, coin,
        star, ring, glow;
};
// Drawn once per engine and kept in its resources: drawing them takes longer than building a
// screen, and every screen load would pay it again.
const ScreenIcons& Icons(engine::Engine& engine);
// Draws them without an engine: touches no engine and no shared state but the sprite caches of
// ui_sprites, so a start-up may draw them on another thread while its window opens, as long as
// nothing else draws sprites meanwhile.
ScreenIcons DrawIcons();
// Gives the engine icons drawn beforehand; Icons then returns them.
void KeepIcons(engine::Engine& engine, ScreenIcons icons);

// `object` made a screen canvas drawn in `sortingOrder`.
engine::GameObject& MakeScreen(engine::GameObject& object, int sortingOrder,
                               const screen_look::ScreenLook& look);
// A new root object of `scene` made a screen canvas.
engine::GameObject& AddScreen(engine::Scene& scene, const char* name, int sortingOrder,
                              const screen_look::ScreenLook& look);

// The look's gradient with two soft lights, over the whole screen; it takes the presses that
// no control takes, so nothing under the screen gets them.
void AddBackdrop(engine::GameObject& screen, const screen_look::ScreenLook& look,
                 const ScreenIcons& icons);
// A translucent cover over a paused screen underneath, taking its presses.
void AddDim(engine::GameObject& screen, const screen_look::ScreenLook& look);

// A button whose object is `name`, calling `onClick` (owned by `owner`: a press after the owner
// is gone does nothing).
engine::ui::Button& AddAction(engine::GameObject& parent, const std::string& name,
                              const engine::ui::kit::Placement& placement, std::string label,
                              const engine::ui::kit::ButtonStyle& style,
                              std::shared_ptr<engine::Sprite> icon, const engine::Object& owner,
                              std::function<void()> onClick);

// Three stars `pitch` apart, centred in a new `name` rect: each a lit star over an unlit slot.
StarList& AddStars(engine::GameObject& parent, const std::string& name,
                   const engine::ui::kit::Placement& placement, float starSize, float pitch,
                   const screen_look::ScreenLook& look, const ScreenIcons& icons);

// A full-screen cover with "Loading..." and a spinner, inactive.
engine::GameObject& AddLoadingOverlay(engine::GameObject& screen,
                                      const screen_look::ScreenLook& look,
                                      const ScreenIcons& icons);

// A notice that no video can be shown without a connection: clear until its animator plays
// "NoInternetAnimation" (real time: it plays while the game is frozen), which fades it in, holds
// it long enough to read and fades it out.
engine::anim::Animator& AddNoInternetNotice(engine::GameObject& parent,
                                            const engine::ui::kit::Placement& placement,
                                            const screen_look::ScreenLook& look);

// Lets clips animate a canvas group's "alpha".
void BindCanvasGroupAlpha(engine::Engine& engine);

}  // namespace screen_parts
