#pragma once
// Whether the network the rewarded videos come from can be reached, and the notice that says
// why a video cannot be had. The desktop's video network is the local ad stand-in: its being
// unavailable is what "no connection" means here; reachable but with no video loaded is said
// apart, so the player is not told to fix a connection that works.

#include "platform/engine/routine.h"

#include <functional>

namespace engine::anim {
class Animator;
}

// A routine: asks the network, then calls `callback(true)` when it answered, `false` otherwise.
engine::Routine CheckInternetConnection(std::function<void(bool)> callback);

// Plays the notice (its state "NoInternetAnimation" from the start) with the words for
// `connected`, written to its "Title" and "Text" labels where it has them.
void PlayNoVideoNotice(engine::anim::Animator& notice, bool connected);
