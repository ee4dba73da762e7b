#pragma once
// A random player's choice: among what the screens offer now (their visible controls, a drag
// over the gallery or a list, the run under way for the bot to play, Esc in a run), one action
// drawn with its seed. In a run the bot mostly plays on, as a player mostly does, so that runs
// end and the screens after them are reached.

#include "platform/engine/random.h"

#include <cstddef>
#include <cstdint>
#include <optional>

struct MonkeyOffer {
    std::size_t controls = 0;  // visible controls, tapped by their index
    std::size_t drags = 0;     // places to drag a gallery walk or a list from, by their index
    bool run = false;          // a song run the bot can play
    bool escape = false;       // Esc means something here: it pauses a run, or resumes it

    bool Empty() const { return controls == 0 && drags == 0 && !run && !escape; }
};

struct MonkeyAction {
    enum class Kind { Tap, Drag, Escape, Play };
    Kind kind = Kind::Tap;
    std::size_t index = 0;  // tap: which control; drag: from which place
    double pixels = 0;      // drag: up the screen (negative: down)
    float passShare = 0;    // play: the share of drops the sloppy bot lets through
    double seconds = 0;     // play: for at most this long; 0: until the run dies or ends
};

class MonkeyChooser {
  public:
    static constexpr int kTapWeight = 2;         // each control
    static constexpr int kDragWeight = 3;        // each place to drag from
    static constexpr int kEscapeWeight = 1;      // in a run
    static constexpr int kPlayShare = 8;         // play against all the rest together, in a run
    static constexpr double kShortestDrag = 60;  // pixels
    static constexpr double kLongestDrag = 700;
    // The bot's sloppiness per run: a finished song now and then, deaths and continues too.
    static constexpr float kPassShares[] = {0.02f, 0.2f, 0.6f};
    // Half the plays go on until the run dies or ends; the others hand the run back after a
    // while, to a player who may pause it or leave it.
    static constexpr double kShortestPlay = 1;  // seconds
    static constexpr double kLongestPlay = 20;

    explicit MonkeyChooser(std::uint64_t seed) : random_(seed) {}

    // None when nothing is offered.
    std::optional<MonkeyAction> Choose(const MonkeyOffer& offer);

  private:
    engine::Random random_;
};
