#pragma once
// The result screen: the song's title, the stars and gold the run earned, restart and home, and
// two other songs to play next. Registered as "result"; its view comes from the current
// interface template.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace screen_look {
struct ScreenLook;
}

namespace result_screen {

// The screen comes in over the game scene's ending: shown whole this many real seconds after it
// has loaded.
inline constexpr float kRevealAt = 2.5f;  // long enough to see the painting complete
inline constexpr float kRevealFade = 0.4f;
inline constexpr float kShownAfter = kRevealAt + kRevealFade;

void BuildResultView(engine::GameObject& view, const screen_look::ScreenLook& look);
void BuildResultScene(engine::Scene& scene);

}  // namespace result_screen
