/*
 * Moves a focus ring between controls with keys or a gamepad and presses the focused one. Once a
 * frame Process gathers the reachable targets, settles which one has focus, acts on at most one
 * key and then gathers again to place the ring. Targets come from UI controls and from components
 * that offer a focus rect of their own, and both go through the same search and submit paths. The
 * focus outlives a spell of pointer use, while the ring is hidden. Reachability is decided with
 * the same draw list and raycast as pointer hits.
 */
#include "platform/ui/focus_navigator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_sprite.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float kRingPadding = 5;    // pixels between the control and the ring
constexpr float kRingThickness = 4;  // pixels
constexpr float kRingRadius = 10;
constexpr int kRingOrder = 32000;  // over every screen
const Color kRingColor{1.0f, 0.82f, 0.25f, 1};
constexpr float kRowTolerance = 12;  // pixels: controls this close in height read as one row
constexpr float kSliderSteps = 20;   // a key press moves a slider a twentieth of its range
constexpr float kConeSlope = 2;      // sideways per step along: about 63 degrees each side

Vector2 Middle(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Climbs from the object, so the cost is its depth and not the size of the tree below `top`. A
// null object gives false.
bool IsSelfOrBelow(const GameObject* object, const GameObject& top) {
    for (const GameObject* at = object; at != nullptr; at = at->parent()) {
        if (at == &top) return true;
    }
    return false;
}

bool TakesClicks(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
        return dynamic_cast<IPointerClickHandler*>(c.get()) != nullptr && c->isActiveAndEnabled();
    });
}

// The control a press at the hit would reach: the hit or its first parent with a Selectable.
const GameObject* ControlAt(const GameObject* hit) {
    for (const GameObject* at = hit; at != nullptr; at = at->parent()) {
        if (at->GetComponent<Selectable>() != nullptr) return at;
    }
    return nullptr;
}

// Targets that are not selectables have no such flag and can always take focus.
bool Navigable(const FocusNavigator::Target& t) {
    return t.selectable == nullptr || t.selectable->navigable;
}

// Starts at the parent, so a component never counts as its own scroller. The nearest active one
// wins when lists are nested.
IFocusScroller* ScrollerAbove(const Component& component) {
    for (const GameObject* at = component.gameObject().parent(); at != nullptr; at = at->parent()) {
        for (const auto& c : at->components()) {
            auto* scroller = dynamic_cast<IFocusScroller*>(c.get());
            if (scroller != nullptr && c->isActiveAndEnabled()) return scroller;
        }
    }
    return nullptr;
}

// Keys are tried in the order given, so of two pressed in the same frame the earlier in the list
// is reported and the other is left alone. `which` stays untouched when none is down.
bool Pressed(Input& input, std::initializer_list<KeyCode> keys, KeyCode* which = nullptr) {
    for (KeyCode key : keys) {
        if (input.GetKeyDown(key)) {
            if (which != nullptr) *which = key;
            return true;
        }
    }
    return false;
}

}  // namespace

FocusNavigator::FocusNavigator(Engine& engine) : engine_(engine) {
    engine.AddHook(FramePhase::AfterUpdate, [this] { Process(); });
}

std::vector<FocusNavigator::Target> FocusNavigator::Targets() {
    // Collected before any corners are read, because building the list also refreshes the layout
    // of the rects it passes.
    const std::vector<DrawItem> items = CollectDrawItems(engine_);
    const Screen& screen = engine_.screen();
    const Rect screenRect{0, 0, static_cast<float>(screen.width),
                          static_cast<float>(screen.height)};
    std::vector<Target> targets;
    for (Selectable* selectable : engine_.FindObjectsOfType<Selectable>()) {
        GameObject& object = selectable->gameObject();
        // Sliders are let in even without a click handler, since the arrow keys act on them.
        const bool pressable = TakesClicks(object) || dynamic_cast<Slider*>(selectable) != nullptr;
        if (!pressable || !selectable->isActiveAndEnabled() || !selectable->IsInteractable())
            continue;
        auto* rect = dynamic_cast<RectTransform*>(&object.transform());
        if (rect == nullptr) continue;
        // The part a press reaches: inside the list's mask that clips it, and on screen.
        Rect reach = Intersect(ScreenBounds(rect->GetWorldCorners()), screenRect);
        // The first item drawn from the control or its children supplies the mask clip. A control
        // with no such item shows nothing and is dropped.
        const auto drawn = std::find_if(items.begin(), items.end(), [&object](const DrawItem& i) {
            return IsSelfOrBelow(&i.graphic->gameObject(), object);
        });
        if (drawn == items.end()) continue;
        if (drawn->clip) reach = Intersect(reach, *drawn->clip);
        // Less than a pixel left in view, such as a row scrolled out of its list, is no target.
        if (reach.width < 1 || reach.height < 1) continue;
        const Graphic* hit = RaycastTop(items, Middle(reach));
        // A hit on a child such as a label resolves to its control. When something else covers the
        // middle of the visible part, the control is left out, so keys cannot press what lies
        // behind a popup.
        if (hit == nullptr || ControlAt(&hit->gameObject()) != &object) continue;
        targets.push_back({selectable, reach, selectable, nullptr});
    }
    for (Component* component : engine_.FindObjectsOfType<Component>()) {
        auto* world = dynamic_cast<IFocusTarget*>(component);
        if (world == nullptr || !component->isActiveAndEnabled()) continue;
        const std::optional<Rect> rect = world->FocusRect();
        // A control over it takes the press.
        if (!rect || RaycastTop(items, Middle(*rect)) != nullptr) continue;
        targets.push_back({component, *rect, nullptr, world});
    }
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        const float topA = a.rect.y + a.rect.height, topB = b.rect.y + b.rect.height;
        if (std::abs(topA - topB) > kRowTolerance) return topA > topB;
        return a.rect.x < b.rect.x;
    });
    return targets;
}

std::string FocusNavigator::NameOf(const Target& target) {
    return target.world != nullptr ? target.world->FocusName()
                                   : target.component->gameObject().name();
}

// A target that is not navigable is treated as absent, so it can't hold focus. It still stays in
// the list, where Cancel may use it.
std::optional<FocusNavigator::Target> FocusNavigator::Find(const std::vector<Target>& targets,
                                                           const Component* c) const {
    if (c == nullptr) return std::nullopt;
    for (const Target& t : targets) {
        if (t.component == c && Navigable(t)) return t;
    }
    return std::nullopt;
}

void FocusNavigator::Process() {
    Input& input = engine_.input();
    if (input.lastDevice() == InputDevice::Pointer) {
        // focused_ is kept, so the next key press resumes at the same control if it is still
        // reachable.
        ShowRing(std::nullopt);
        return;
    }
    const std::vector<Target> targets = Targets();
    // The keys are taken only when Cancel found something to press; otherwise they stay for other
    // readers.
    if (Pressed(input, {KeyCode::Escape, KeyCode::GamepadB}) && Cancel()) {
        input.TakeKeyDown(KeyCode::Escape);
        input.TakeKeyDown(KeyCode::GamepadB);
        ShowRing(std::nullopt);
        // The press may have closed the screen, so the targets gathered above are not used any
        // further this frame.
        return;
    }
    std::optional<Target> current = Find(targets, focused_.get());
    // The ring shows what a key would act on before the key acts: the first press after the
    // pointer only brings it up.
    const bool ringWasShown = ringRect_.has_value() && current.has_value();
    if (!current) {
        // The focus is unset or its control is gone. A default control is preferred, else the
        // first in the sorted order.
        const auto preferred = std::find_if(targets.begin(), targets.end(), [](const Target& t) {
            return Navigable(t) && t.selectable != nullptr && t.selectable->isDefault;
        });
        const auto first = std::find_if(targets.begin(), targets.end(), Navigable);
        const auto chosen = preferred != targets.end() ? preferred : first;
        if (chosen == targets.end()) {
            focused_ = nullptr;
            ShowRing(std::nullopt);
            return;
        }
        current = *chosen;
        focused_ = chosen->component;
        Log("focus: " + NameOf(*chosen));
    }

    KeyCode key = KeyCode::None;
    if (Pressed(input, {KeyCode::Return, KeyCode::Space, KeyCode::GamepadA}, &key)) {
        // Taken even when the press only brings up the ring, so the same press does not act
        // elsewhere.
        input.TakeKeyDown(key);
        if (ringWasShown) Submit(*current);
    } else if (Pressed(input, {KeyCode::Tab}, &key)) {
        input.TakeKeyDown(key);
        if (ringWasShown) {
            std::vector<Target> order;
            std::copy_if(targets.begin(), targets.end(), std::back_inserter(order), Navigable);
            // Always found: `current` is navigable and comes from `targets`. The order therefore
            // has at least one entry and the modulo below never divides by zero.
            const auto at = std::find_if(order.begin(), order.end(), [&](const Target& t) {
                return t.component == current->component;
            });
            const auto index = static_cast<size_t>(at - order.begin());
            const size_t n = order.size();
            // Adding n before subtracting keeps the unsigned index from wrapping below zero: with
            // 3 targets, stepping back from 0 gives (0 + 3 - 1) % 3 = 2, the last.
            const size_t next =
                input.GetKey(KeyCode::LeftShift) ? (index + n - 1) % n : (index + 1) % n;
            Focus(order[next]);
        }
    } else if (Pressed(input,
                       {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                        KeyCode::DownArrow, KeyCode::GamepadLeft, KeyCode::GamepadRight,
                        KeyCode::GamepadUp, KeyCode::GamepadDown},
                       &key)) {
        input.TakeKeyDown(key);
        const bool left = key == KeyCode::LeftArrow || key == KeyCode::GamepadLeft;
        const bool right = key == KeyCode::RightArrow || key == KeyCode::GamepadRight;
        const bool up = key == KeyCode::UpArrow || key == KeyCode::GamepadUp;
        const Vector2 direction = left    ? Vector2{-1, 0}
                                  : right ? Vector2{1, 0}
                                  : up    ? Vector2{0, 1}
                                          : Vector2{0, -1};
        // Null for a target without a selectable, which then takes the plain move below.
        auto* slider = dynamic_cast<Slider*>(current->selectable);
        if (!ringWasShown) {
            // Shown now; the key moves nothing yet.
        } else if (slider != nullptr && (left || right)) {
            const float range = slider->maxValue() - slider->minValue();
            // A range of 100 moves by 5. With whole numbers a range of 4 gives 0.2, which rounds
            // to 0, so the minimum of 1 keeps the key from doing nothing.
            const float step = slider->wholeNumbers()
                                   ? std::max(1.0f, std::round(range / kSliderSteps))
                                   : range / kSliderSteps;
            slider->SetValue(slider->value() + (right ? step : -step));
        } else {
            // Up and down reach this on a slider too, so focus can leave it.
            Move(targets, *current, direction);
        }
    }
    // Gathered anew, because the key may have scrolled a list, moved the focus or closed a screen.
    // If the focused control is no longer reachable the ring hides, and the next frame chooses
    // another.
    const std::optional<Target> shown = Find(Targets(), focused_.get());
    ShowRing(shown ? std::optional<Rect>(shown->rect) : std::nullopt);
}

void FocusNavigator::Focus(const Target& target) {
    focused_ = target.component;
    Log("focus: " + NameOf(target));
    // A row half out of its list's view comes into it.
    auto* rect = dynamic_cast<RectTransform*>(&target.component->transform());
    IFocusScroller* scroller = ScrollerAbove(*target.component);
    if (rect == nullptr || scroller == nullptr) return;
    const Rect whole = ScreenBounds(rect->GetWorldCorners());
    // target.rect is the visible part, so a smaller size than the whole means something is cut
    // off. The extra pixel absorbs rounding.
    if (whole.height <= target.rect.height + 1 && whole.width <= target.rect.width + 1) return;
    // Points from the visible part to the hidden one. A row spanning y 80..120 with only 100..120
    // in view has middles 100 and 110, so y is -10 and the list is asked to scroll down.
    const Vector2 hidden = Middle(whole) - Middle(target.rect);
    // One axis at a time: the one with more hidden wins, and a tie goes to the vertical.
    const Vector2 toward = std::abs(hidden.y) >= std::abs(hidden.x)
                               ? Vector2{0, hidden.y > 0 ? 1.0f : -1.0f}
                               : Vector2{hidden.x > 0 ? 1.0f : -1.0f, 0};
    scroller->ScrollToward(toward);
}

bool FocusNavigator::Move(const std::vector<Target>& targets, const Target& from,
                          Vector2 direction) {
    // Null when the focused control is in no list; the search then goes straight to all targets.
    IFocusScroller* list = ScrollerAbove(*from.component);
    const Vector2 origin = Middle(from.rect);
    // The nearest that way, weighing a step aside twice; within a cone of the way first (a
    // control far to the side is not "right of" this one), else anywhere that way.
    const auto best = [&](bool sameList) -> const Target* {
        const Target* chosen = nullptr;
        float chosenScore = 0;
        bool chosenInCone = false;
        for (const Target& t : targets) {
            if (t.component == from.component || !Navigable(t)) continue;
            if (sameList && ScrollerAbove(*t.component) != list) continue;
            const Vector2 d = Middle(t.rect) - origin;
            const float along = d.x * direction.x + d.y * direction.y;
            // Skips targets level with or behind the start, with a pixel of slack for rounding.
            if (along <= 1) continue;
            const float across = std::abs(d.x * direction.y - d.y * direction.x);
            const bool inCone = across <= kConeSlope * along;
            const float score = along + 2 * across;
            // Being in the cone beats any score. Moving right, an offset of (100, 150) has across
            // 150 within 200 and scores 400; an offset of (50, 120) scores only 290 but has across
            // 120 beyond 100, so the first wins.
            if (chosen == nullptr || (inCone && !chosenInCone) ||
                (inCone == chosenInCone && score < chosenScore)) {
                chosen = &t;
                chosenScore = score;
                chosenInCone = inCone;
            }
        }
        return chosen;
    };
    // In a list, the next row first; at the edge of its view, the list moves on.
    if (list != nullptr) {
        if (const Target* next = best(true)) {
            Focus(*next);
            return true;
        }
        // The focus stays where it is after a scroll; the next press can then reach a row that
        // came into view. When the list reports false, the search goes on outside it.
        if (list->ScrollToward(direction)) return true;
    }
    if (const Target* next = best(false)) {
        Focus(*next);
        return true;
    }
    return false;
}

bool FocusNavigator::Cancel() {
    const std::vector<DrawItem> items = CollectDrawItems(engine_);
    // The top-most way back: the one drawn last.
    Selectable* chosen = nullptr;
    long chosenIndex = -1;
    // Targets already leaves out covered controls, so a back button beneath a popup that covers
    // its middle can't be chosen.
    for (const Target& t : Targets()) {
        if (t.selectable == nullptr || !t.selectable->isCancel) continue;
        const Graphic* hit = RaycastTop(items, Middle(t.rect));
        const auto index = std::find_if(items.begin(), items.end(),
                                        [hit](const DrawItem& i) { return i.graphic == hit; }) -
                           items.begin();
        // A later place in the draw list means drawn on top, so the back control of the front-most
        // screen wins over those still reachable behind it.
        if (index > chosenIndex) {
            chosen = t.selectable;
            chosenIndex = index;
        }
    }
    if (chosen == nullptr) return false;
    Submit({chosen, {}, chosen, nullptr});
    return true;
}

void FocusNavigator::Submit(const Target& target) {
    if (target.world != nullptr) {
        target.world->Submit();
        return;
    }
    PointerEventData data;
    data.position = Middle(target.rect);
    data.pressPosition = data.position;
    data.pointerPress = &target.component->gameObject();
    data.eligibleForClick = true;
    // The handlers of the control's own object, as a click on it would reach them.
    std::vector<Ref<Component>> handlers;
    // Gathered before any is called, because a handler may destroy the object or change its
    // components, which would break a loop over the live list.
    for (const auto& c : target.component->gameObject().components()) {
        if (dynamic_cast<IPointerClickHandler*>(c.get()) != nullptr && c->isActiveAndEnabled())
            handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& handler : handlers) {
        // An earlier handler may have destroyed this one, so the reference is checked just before
        // the call.
        if (handler) dynamic_cast<IPointerClickHandler*>(handler.get())->OnPointerClick(data);
    }
}

void FocusNavigator::ShowRing(std::optional<Rect> rect) {
    ringRect_ = rect;
    if (!rect) {
        // Hidden and not destroyed, so the next key press reuses it.
        if (ring_) ring_->SetActive(false);
        return;
    }
    if (!ring_) {
        // The sprite is held apart from the object, so building the ring again does not make it
        // again.
        if (!ringSprite_) ringSprite_ = RoundedRingSprite(kRingRadius, kRingThickness);
        engine_.Build([this] {
            GameObject& root = engine_.CreateGameObject("FocusRing");
            // Must come before the Canvas, whose Awake looks for a RectTransform on the object.
            root.AddComponent<RectTransform>();
            root.AddComponent<Canvas>().sortingOrder = kRingOrder;
            GameObject& ring = root.CreateChild("Ring");
            auto& ringRect = ring.AddComponent<RectTransform>();
            // Anchors and pivot at the lower left let screen positions be used as they are. The
            // root has no scaler, so its scale is 1 and its units are pixels.
            ringRect.SetAnchorMin({0, 0});
            ringRect.SetAnchorMax({0, 0});
            ringRect.SetPivot({0, 0});
            auto& image = ring.AddComponent<Image>();
            image.sprite = ringSprite_;
            image.type = ImageType::Sliced;
            image.color = kRingColor;
            // The ring lies above the focused control, so if it took raycasts it would hide that
            // control from the check in Targets and the focus would be lost.
            image.raycastTarget = false;
            // Keeps the ring across scene loads, as this navigator holds on to it.
            engine_.DontDestroyOnLoad(root);
            ring_ = &root;
        });
    }
    ring_->SetActive(true);
    auto& ringRect = dynamic_cast<RectTransform&>(ring_->child(0).transform());
    // Grows the rect by the padding on each side: x 100 and width 200 become x 95 and width 210.
    ringRect.SetAnchoredPosition({rect->x - kRingPadding, rect->y - kRingPadding});
    ringRect.SetSizeDelta({rect->width + 2 * kRingPadding, rect->height + 2 * kRingPadding});
}

}  // namespace engine::ui
