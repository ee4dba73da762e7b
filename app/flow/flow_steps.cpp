/*
 * Turns the text of a flow script into a list of FlowStep values. ParseFlowSteps cuts the text at
 * commas and hands each piece to ParseStep, which splits it at its first colon into a kind and an
 * argument and fills only the fields that kind uses. The first piece that does not parse ends the
 * work with its error, so a caller gets the whole list or no steps. Nothing is kept between calls.
 */
#include "app/flow/flow_steps.h"

#include "app/cli/number_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

using engine::KeyCode;

constexpr cli::NumberRange kWaitRange{0, 24 * 60 * 60};  // a day at most
constexpr cli::NumberRange kDragRange{-10000, 10000};    // pixels, more than any screen
// The bound also keeps the count well inside an int, which ParseStep narrows it to.
constexpr std::uint64_t kMostMonkeyActions = 1000000;

const char* const kExpectedSteps =
    "expected tap:NAME, drag:PIXELS, play[:perfect|miss|sloppy:P|keys|pad], wait:SECONDS, "
    "key:NAME, expect:STATE, see:TEXT, unseen:TEXT or monkey:ACTIONS";

// The characters pass through unsigned char because std::tolower is undefined for negative values,
// which a plain char may hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

engine::Error Bad(std::string_view step, std::string_view expected) {
    return engine::Error{"step \"" + std::string(step) + "\": " + std::string(expected)};
}

engine::Result<FlowStep> ParseStep(std::string_view text) {
    const size_t colon = text.find(':');
    // Without a colon the position is npos, and substr then takes the whole text as the kind. Only
    // the kind is lowered: the argument keeps its case and any later colons, so "Play:sloppy:0.2"
    // gives "play" and "sloppy:0.2". Spaces are not trimmed, so " tap:X" is an unknown kind.
    const std::string kind = Lower(text.substr(0, colon));
    const bool hasArgument = colon != std::string_view::npos;
    const std::string argument = hasArgument ? std::string(text.substr(colon + 1)) : "";
    FlowStep step;
    step.text = std::string(text);
    if (kind == "play") {
        step.kind = FlowStep::Kind::Play;
        // A bare "play" keeps the default mode. "play:" does have an argument, an empty one, and
        // goes to the mode parser.
        if (!hasArgument) return step;
        auto mode = AutoplayMode::Parse(argument);
        if (!mode) return Bad(text, "expected play, or play: perfect, miss, sloppy:P, keys or pad");
        step.mode = mode.value();
        return step;
    }
    if (kind == "wait") {
        step.kind = FlowStep::Kind::Wait;
        // A missing argument arrives here as empty text. The parser's error is built to be
        // continued, so the unit is appended to it.
        auto seconds = cli::ParseNumber(argument, kWaitRange);
        if (!seconds) return Bad(text, seconds.error() + " of seconds");
        step.seconds = seconds.value();
        return step;
    }
    if (kind == "drag") {
        step.kind = FlowStep::Kind::Drag;
        auto pixels = cli::ParseNumber(argument, kDragRange);
        if (!pixels) return Bad(text, pixels.error() + " of pixels");
        step.pixels = pixels.value();
        return step;
    }
    if (kind == "monkey") {
        step.kind = FlowStep::Kind::Monkey;
        auto actions = cli::ParseWholeNumber(argument, 1, kMostMonkeyActions);
        if (!actions) return Bad(text, actions.error() + " of actions");
        step.actions = static_cast<int>(actions.value());
        return step;
    }
    if (kind == "key") {
        step.kind = FlowStep::Kind::Key;
        auto key = KeyNamed(argument);
        if (!key) return Bad(text, "expected a key: Escape, F1 to F12, Space, A to Z, 0 to 9, ...");
        step.key = *key;
        return step;
    }
    // These four kinds differ only in their word; each stores its argument unchanged in `name`.
    // "tap" and "tap:" are both refused, since an empty name would give the step nothing to look
    // for.
    const std::pair<const char*, FlowStep::Kind> named[] = {{"tap", FlowStep::Kind::Tap},
                                                            {"expect", FlowStep::Kind::Expect},
                                                            {"see", FlowStep::Kind::See},
                                                            {"unseen", FlowStep::Kind::Unseen}};
    for (const auto& [word, namedKind] : named) {
        if (kind != word) continue;
        if (argument.empty()) return Bad(text, std::string("expected ") + word + ":NAME");
        step.kind = namedKind;
        step.name = argument;
        return step;
    }
    return Bad(text, kExpectedSteps);
}

}  // namespace

// "tap:Orbix,wait:2" gives two steps. Empty pieces are not skipped, so an empty script, a doubled
// comma or a trailing comma is an error. A comma always separates, so a name or text that holds
// one cannot be written.
engine::Result<std::vector<FlowStep>> ParseFlowSteps(std::string_view steps) {
    std::vector<FlowStep> parsed;
    size_t start = 0;
    for (;;) {
        const size_t comma = steps.find(',', start);
        // For the last piece npos serves as the length, which substr cuts off at the end of the
        // text.
        const std::string_view text =
            steps.substr(start, comma == std::string_view::npos ? comma : comma - start);
        auto step = ParseStep(text);
        if (!step) return engine::Error{step.error()};
        parsed.push_back(std::move(step).value());
        if (comma == std::string_view::npos) return parsed;
        start = comma + 1;
    }
}

std::optional<KeyCode> KeyNamed(std::string_view name) {
    const std::string lower = Lower(name);
    // The arithmetic needs the key codes A to Z, and likewise Alpha0 to Alpha9 and F1 to F12, to
    // be consecutive: "c" becomes A + 2.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
    // Comparing the whole name keeps "f1" apart from "f12" and refuses "f0", "f13" and "f01".
    for (int f = 1; f <= 12; ++f) {
        if (lower == "f" + std::to_string(f))
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    static const std::pair<const char*, KeyCode> kOthers[] = {
        {"escape", KeyCode::Escape},       {"esc", KeyCode::Escape},
        {"space", KeyCode::Space},         {"return", KeyCode::Return},
        {"enter", KeyCode::Return},        {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace}, {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},    {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},      {"shift", KeyCode::LeftShift},
        {"control", KeyCode::LeftControl},
    };
    for (const auto& [word, key] : kOthers) {
        if (lower == word) return key;
    }
    return std::nullopt;
}
