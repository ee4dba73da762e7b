#pragma once
// The sandbox (`tidemark --demo`): one scene showing every visual the renderer draws — the six
// mesh shapes lit and textured, a painting under a cover that wears away, a trail, particle
// bursts, and a UI canvas with every widget — so one screenshot tells whether rendering works.
//
// Fixed places, for the screenshot test: the camera's background fills the top-right corner,
// a red panel sits at the top-left, a green cube at the centre of the view.

#include "platform/engine/engine.h"

namespace tidemark {

inline constexpr engine::Color kSandboxBackground{0.07f, 0.09f, 0.16f, 1};
inline constexpr engine::Color kSandboxPanel{0.86f, 0.12f, 0.12f, 1};
inline constexpr engine::Color kSandboxCube{0.1f, 0.8f, 0.25f, 1};

void BuildSandboxScene(engine::Engine& engine);

namespace sandbox {
void BuildWorld(engine::Engine& engine);
void BuildCanvas(engine::Engine& engine);
}  // namespace sandbox

}  // namespace tidemark
