#pragma once
// The visitors' viewing room (`tidemark --demo visitors`): a small gallery hall with paintings on
// both walls, eight walking visitors on a network of thirteen waypoints and four dancers in a
// ring in the middle, all in view of a fixed camera at eye height.

#include "platform/engine/engine.h"

#include <cstdint>

namespace visitors_demo {

inline constexpr int kWalkers = 8;
inline constexpr int kDancers = 4;

void BuildVisitorsDemoScene(engine::Engine& engine, uint64_t seed = 1);

// The hall alone (floor, walls, paintings, light and camera), without anyone in it.
void BuildHall(engine::Engine& engine);

}  // namespace visitors_demo
