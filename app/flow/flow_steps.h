#pragma once
// The steps of `--flow`: a comma-separated list a script taps through the screens with.
//   tap:NAME       press the visible, interactable control whose object name or shown text is
//                  NAME (any letter case), or the gallery painting of that name in view
//   drag:DY        press the middle of the screen, move DY pixels up (negative: down) over a
//                  fifth of a second and let go
//   play[:MODE]    the bot (perfect, miss, sloppy:P) plays the current run until it dies or ends
//   wait:S         S seconds of unscaled time pass
//   key:NAME       press a key (Escape, F11, Space, A, 7, Left, ...)
//   expect:STATE   the current state's class is STATE, or the flow fails
//   see:TEXT       a text on the screens holds TEXT (any letter case), or the flow fails
//   unseen:TEXT    no text on the screens holds TEXT, or the flow fails
//   monkey:N       N actions of a random player (the seed's) among what the screens offer

#include "app/run/autoplay_bot.h"
#include "platform/engine/input.h"
#include "platform/engine/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FlowStep {
    enum class Kind { Tap, Drag, Play, Wait, Key, Expect, See, Unseen, Monkey };
    Kind kind = Kind::Tap;
    std::string text;  // as written, for messages: "tap:Orbix"
    std::string name;  // tap: the control; expect: the state class; see, unseen: the text
    AutoplayMode mode;
    double seconds = 0;
    double pixels = 0;  // drag: up the screen
    int actions = 0;    // monkey
    engine::KeyCode key = engine::KeyCode::None;
};

// The steps in order; an unknown step or a bad value is an error naming it and what would be
// accepted.
engine::Result<std::vector<FlowStep>> ParseFlowSteps(std::string_view steps);

// "Escape", "F11", "Space", "A", "7", "Left", ... in any letter case.
std::optional<engine::KeyCode> KeyNamed(std::string_view name);
