/*
 * Draws one weighted random action from what is offered. The kinds lie end to end on one range of
 * integers, plays first, then taps, drags and escape, and a single draw lands in one of them.
 * Further draws fill in the details, all from the same generator, so a seed repeats its actions
 * only for the same sequence of offers.
 */
#include "app/flow/monkey_choice.h"

#include <cmath>
#include <iterator>

std::optional<MonkeyAction> MonkeyChooser::Choose(const MonkeyOffer& offer) {
    if (offer.Empty()) return std::nullopt;
    const int taps = kTapWeight * static_cast<int>(offer.controls);
    const int drags = kDragWeight * static_cast<int>(offer.drags);
    const int escapes = offer.escape ? kEscapeWeight : 0;
    const int rest = taps + drags + escapes;
    // With 3 controls, 1 drag place and Esc, the rest is 6 + 3 + 1 = 10 and plays is 80, so 80
    // picks of 90 play on. With only a run offered, the 1 keeps the range from being empty.
    const int plays = offer.run ? kPlayShare * (rest > 0 ? rest : 1) : 0;

    int pick = random_.NextRange(0, rest + plays);
    MonkeyAction action;
    if (pick < plays) {
        action.kind = MonkeyAction::Kind::Play;
        const int share = random_.NextRange(0, static_cast<int>(std::size(kPassShares)));
        action.passShare = kPassShares[share];
        if (random_.NextRange(0, 2) == 0) {
            action.seconds = std::round(random_.NextRange(static_cast<float>(kShortestPlay),
                                                          static_cast<float>(kLongestPlay)));
        }
        return action;
    }
    pick -= plays;
    if (pick < taps) {
        action.kind = MonkeyAction::Kind::Tap;
        // Each control owns kTapWeight picks in a row: 4 and 5 both give control 2.
        action.index = static_cast<std::size_t>(pick / kTapWeight);
        return action;
    }
    pick -= taps;
    if (pick < drags) {
        action.kind = MonkeyAction::Kind::Drag;
        action.index = static_cast<std::size_t>(pick / kDragWeight);
        const double length = std::round(
            random_.NextRange(static_cast<float>(kShortestDrag), static_cast<float>(kLongestDrag)));
        action.pixels = random_.NextRange(0, 2) == 0 ? length : -length;
        return action;
    }
    action.kind = MonkeyAction::Kind::Escape;
    return action;
}
