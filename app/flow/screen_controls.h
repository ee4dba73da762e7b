#pragma once
// The controls a player could press on the screens now: buttons, toggles, list rows — every
// active click handler that is interactable and whose middle, on screen, a raycast reaches
// (nothing covers it). A control is known by its object's name and by the texts shown on it.

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct ScreenControl {
    engine::Ref<engine::GameObject> object;
    std::vector<std::string> texts;  // shown on it, in hierarchy order
    engine::Vector2 tapPoint{0, 0};  // screen pixels, origin bottom-left
};

// Top-most first, in raycast order.
std::vector<ScreenControl> VisibleControls(engine::Engine& engine);

// Where a press and drag would scroll a list (the middle of each list a press there reaches) or
// walk the gallery (a place in the corridor no control covers, while the walk takes input).
std::vector<engine::Vector2> DragPlaces(engine::Engine& engine);

// The first control whose object name or one of whose texts is `name` in any letter case.
const ScreenControl* FindControl(const std::vector<ScreenControl>& controls, std::string_view name);

// The texts drawn on the screens now, back to front: every non-empty label that is active, not
// faded out (its colour and its canvas groups) and at least partly on screen.
std::vector<std::string> ShownTexts(engine::Engine& engine);

// Whether `text` holds `part` in any letter case.
bool ContainsInAnyCase(std::string_view text, std::string_view part);

// Whether two names are the same in any letter case, as a flow's names are matched.
bool SameInAnyCase(std::string_view a, std::string_view b);

// "settings, \"Orbix\" (Row 2), ..." for a message: each control's first text, else its name.
std::string DescribeControls(const std::vector<ScreenControl>& controls);
