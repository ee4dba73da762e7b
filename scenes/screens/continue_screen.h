#pragma once
// The continue screen over the paused game: the countdown, the continue button, the decline
// button that shows once the countdown reaches 0, the run's score and song, and the notice
// shown when no video can be had. Registered as "continue".

namespace engine {
class Scene;
}

namespace continue_screen {

// Long enough to read the screen and decide, short enough that the frozen run does not drag.
inline constexpr float kCountDownSeconds = 5;

void BuildContinueScene(engine::Scene& scene);

}  // namespace continue_screen
