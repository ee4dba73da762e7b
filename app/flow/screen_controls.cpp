/*
 * Works out what a player could press, drag or read on the screens at this moment. Controls and
 * drag places are found by casting a ray through the collected draw items at a chosen point and
 * checking that the press would reach the expected object. VisibleControls lists the clickable UI
 * objects and then the gallery paintings; FindControl and DescribeControls work on such a list.
 * The points and texts are a snapshot, so the list should be taken anew once the screens have
 * changed.
 */
#include "app/flow/screen_controls.h"

#include "framework/ui/scroller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/painting_tap.h"
#include "progression/gallery/world_image.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <algorithm>
#include <cctype>

namespace {

using engine::GameObject;
using engine::ui::IPointerClickHandler;

// A handler counts only while it is active and enabled, so ClickTarget climbs past an object whose
// handlers are all switched off.
bool HandlesClicks(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const auto& component) {
                           return dynamic_cast<IPointerClickHandler*>(component.get()) != nullptr &&
                                  component->isActiveAndEnabled();
                       });
}

// An object without a Selectable passes, since nothing on it can refuse the press. A Selectable
// that is inactive or disabled is ignored; each of the others must be interactable.
bool Interactable(const GameObject& object) {
    return std::all_of(
        object.components().begin(), object.components().end(), [](const auto& component) {
            auto* selectable = dynamic_cast<const engine::ui::Selectable*>(component.get());
            return selectable == nullptr || !selectable->isActiveAndEnabled() ||
                   selectable->IsInteractable();
        });
}

// The object a press at the hit would click: the hit or its first parent that handles clicks.
const GameObject* ClickTarget(const GameObject* hit) {
    // A press on a button usually lands on its label or icon, so the search climbs until it meets
    // the handler. Reaching the root without one gives null.
    for (const GameObject* at = hit; at != nullptr; at = at->parent()) {
        if (HandlesClicks(*at)) return at;
    }
    return nullptr;
}

std::vector<std::string> ShownTexts(const GameObject& object) {
    std::vector<std::string> texts;
    // Here a text needs only to be enabled and not empty; its transparency and position are not
    // looked at, unlike in the engine-wide ShownTexts below.
    for (const engine::ui::Text* text : object.GetComponentsInChildren<engine::ui::Text>()) {
        if (text->enabled() && !text->text.empty()) texts.push_back(text->text);
    }
    return texts;
}

// The object a drag from the hit would move: the hit or its first parent that takes drags.
const GameObject* DragTarget(const GameObject* hit) {
    for (const GameObject* at = hit; at != nullptr; at = at->parent()) {
        const bool drags = std::any_of(
            at->components().begin(), at->components().end(), [](const auto& component) {
                return dynamic_cast<engine::ui::IDragHandler*>(component.get()) != nullptr &&
                       component->isActiveAndEnabled();
            });
        if (drags) return at;
    }
    return nullptr;
}

// Corners 0 and 2 are diagonal opposites, so their average is the centre even of a rotated
// rectangle: (100, 200) and (300, 260) give (200, 230).
engine::Vector2 Middle(engine::ui::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The far edges are outside: on a screen 1080 wide, x = 1079.5 is on it and x = 1080 is not.
bool OnScreen(engine::Engine& engine, engine::Vector2 point) {
    const engine::Screen& screen = engine.screen();
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(screen.width) &&
           point.y < static_cast<float>(screen.height);
}

// The gallery's paintings that a tap would reach: in front of the camera and near enough to
// tell apart, their picture's middle on screen, not under a control and not behind another
// painting. Each is known by its painting's name.
void AddPaintings(engine::Engine& engine, const std::vector<engine::ui::DrawItem>& items,
                  std::vector<ScreenControl>& controls) {
    constexpr float kReach = 30;  // world units: farther paintings are a few pixels wide
    const engine::Camera* camera = engine::Camera::main(engine);
    if (camera == nullptr) return;
    for (GalleryPainting* painting : engine.FindObjectsOfType<GalleryPainting>()) {
        if (!painting->imageToShow) continue;
        // The z of the projected point is its depth in front of the camera. It must be checked as
        // well as x and y, because a point behind the camera can still project to a place within
        // the screen.
        const engine::Vector3 screen =
            camera->WorldToScreenPoint(painting->imageToShow->transform().position());
        const engine::Vector2 point{screen.x, screen.y};
        if (screen.z < camera->nearClipPlane || screen.z > kReach || !OnScreen(engine, point) ||
            engine::ui::RaycastTop(items, point) != nullptr ||
            painting_tap::PaintingAt(engine, point) != painting) {
            continue;
        }
        // The control stands for the object two levels above the painting's own, so a
        // GalleryPainting must always have a parent and a grandparent.
        engine::GameObject& root = *painting->gameObject().parent()->parent();
        // The picture's name is the only text, and FindControl can match it just as it matches the
        // label of a button.
        controls.push_back(ScreenControl{&root, {painting->GetPictureName()}, point});
    }
}

}  // namespace

// Each active click handler is tested at the middle of its rectangle, and its object is kept only
// if a press there would click that very object. A control whose middle is covered is therefore
// left out even when its edges still show.
std::vector<ScreenControl> VisibleControls(engine::Engine& engine) {
    const std::vector<engine::ui::DrawItem> items = engine::ui::CollectDrawItems(engine);
    std::vector<std::pair<size_t, ScreenControl>> found;  // with the draw index of the hit
    for (engine::Component* component : engine.FindObjectsOfType<engine::Component>()) {
        GameObject& object = component->gameObject();
        // Click handling is an interface that any component may implement, so all components are
        // searched and tested by cast.
        if (dynamic_cast<IPointerClickHandler*>(component) == nullptr ||
            !component->isActiveAndEnabled() || !Interactable(object)) {
            continue;
        }
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object.transform());
        if (rect == nullptr) continue;
        const engine::Vector2 middle = Middle(*rect);
        if (!OnScreen(engine, middle)) continue;
        engine::ui::Graphic* hit = engine::ui::RaycastTop(items, middle);
        // Going through ClickTarget accepts a hit on the control's own label, but refuses one on a
        // panel above it or on a nested button that would take the click itself.
        if (hit == nullptr || ClickTarget(&hit->gameObject()) != &object) continue;
        // The place of the hit graphic in the draw list tells how far in front the control is, as
        // later items are drawn over earlier ones.
        const auto drawn = std::find_if(items.begin(), items.end(),
                                        [hit](const auto& item) { return item.graphic == hit; });
        const bool known = std::any_of(found.begin(), found.end(), [&object](const auto& entry) {
            return entry.second.object.get() == &object;
        });
        if (known) continue;  // a second click handler on the same object
        found.push_back({static_cast<size_t>(drawn - items.begin()),
                         ScreenControl{&object, ShownTexts(object), middle}});
    }
    // Descending draw index puts the frontmost control first: 4, 9, 7 becomes 9, 7, 4. FindControl
    // returns the first match, so of two controls with the same name the one in front wins.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<ScreenControl> controls;
    controls.reserve(found.size());
    for (auto& entry : found)
        controls.push_back(std::move(entry.second));
    // Paintings are appended after the sort because they have no draw index. A UI control thus
    // comes before a painting of the same name.
    AddPaintings(engine, items, controls);
    return controls;
}

// Gives one point for each list that can be dragged, then at most one for the gallery walk. The
// result is empty when nothing can be dragged.
std::vector<engine::Vector2> DragPlaces(engine::Engine& engine) {
    using Kivomar::Framework::Scroller;
    const std::vector<engine::ui::DrawItem> items = engine::ui::CollectDrawItems(engine);
    std::vector<engine::Vector2> places;
    for (Scroller* list : engine.FindObjectsOfType<Scroller>()) {
        if (!list->isActiveAndEnabled() || !list->draggable) continue;
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(&list->transform());
        if (rect == nullptr) continue;
        // With a viewport set, its middle is the point tested, not that of the list's own
        // rectangle.
        const engine::Vector2 middle = Middle(list->viewport ? *list->viewport : *rect);
        const engine::ui::Graphic* hit = engine::ui::RaycastTop(items, middle);
        // The drag must reach this list itself. If another object covers the point, or a nested
        // drag handler takes the drag first, the list gets no place.
        if (OnScreen(engine, middle) && hit != nullptr &&
            DragTarget(&hit->gameObject()) == &list->gameObject()) {
            places.push_back(middle);
        }
    }
    const auto* walk = engine.FindObjectOfType<MenuCameraController>();
    // The walk is offered only while its controller is running and not paused.
    if (walk != nullptr && walk->isActiveAndEnabled() && !walk->pause) {
        const engine::Screen& screen = engine.screen();
        const float w = static_cast<float>(screen.width);
        const float h = static_cast<float>(screen.height);
        // The middle first; off it where a control covers the middle.
        for (const engine::Vector2 at : {engine::Vector2{w / 2, h / 2},
                                         {w / 2, h / 3},
                                         {w / 2, 2 * h / 3},
                                         {w / 3, h / 2},
                                         {2 * w / 3, h / 2}}) {
            // Opposite to the lists, the walk needs a point where no UI graphic is hit. The first
            // free one is enough; on a 900 by 1600 screen (450, 800) is tried, then about (450,
            // 533). If all five are covered, the walk gets no place.
            if (engine::ui::RaycastTop(items, at) == nullptr) {
                places.push_back(at);
                break;
            }
        }
    }
    return places;
}

// Reads the labels straight from the draw items, in draw order. No ray is cast, so a label lying
// behind another graphic is still listed; one made fully transparent by its group or its own
// colour is not.
std::vector<std::string> ShownTexts(engine::Engine& engine) {
    const engine::Screen& screen = engine.screen();
    std::vector<std::string> texts;
    for (const engine::ui::DrawItem& item : engine::ui::CollectDrawItems(engine)) {
        const auto* label = dynamic_cast<const engine::ui::Text*>(item.graphic);
        if (label == nullptr || label->text.empty() || item.group.alpha <= 0 ||
            label->color.a <= 0) {
            continue;
        }
        const auto corners = label->rectTransform().GetWorldCorners();
        // Any overlap with the screen is enough: a label from x = -50 to 10 counts, one from -50
        // to 0 does not.
        const bool onScreen = corners[2].x > 0 && corners[2].y > 0 &&
                              corners[0].x < static_cast<float>(screen.width) &&
                              corners[0].y < static_cast<float>(screen.height);
        if (onScreen) texts.push_back(label->text);
    }
    return texts;
}

// Letters are compared byte by byte, so in the default C locale only A to Z match across cases. An
// empty part is found in any text that is not itself empty.
bool ContainsInAnyCase(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&lower](char x, char y) { return lower(x) == lower(y); }) != text.end();
}

// The sizes must be compared first, because std::equal reads as many characters from `b` as `a`
// has and would run past the end of a shorter one.
bool SameInAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The order of the list decides: an earlier control that matches by text wins over a later one
// that matches by object name. The result points into `controls`, so it must not outlive that
// vector or be used after the vector changes.
const ScreenControl* FindControl(const std::vector<ScreenControl>& controls,
                                 std::string_view name) {
    for (const ScreenControl& control : controls) {
        if (control.object && SameInAnyCase(control.object->name(), name)) return &control;
        for (const std::string& text : control.texts) {
            if (SameInAnyCase(text, name)) return &control;
        }
    }
    return nullptr;
}

// A control with texts shows its first one and then its object name, one without shows the name
// alone: "Play" (PlayButton), CloseButton. Entries whose object reference is empty are skipped,
// and a list with nothing left reads "none".
std::string DescribeControls(const std::vector<ScreenControl>& controls) {
    std::string list;
    for (const ScreenControl& control : controls) {
        if (!control.object) continue;
        std::string one = control.texts.empty() ? control.object->name()
                                                : "\"" + control.texts.front() + "\" (" +
                                                      control.object->name() + ")";
        list += (list.empty() ? "" : ", ") + one;
    }
    return list.empty() ? "none" : list;
}
