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

void BuildResultView(engine::GameObject& view, const screen_look::ScreenLook& look);
void BuildResultScene(engine::Scene& scene);

}  // namespace result_screen
