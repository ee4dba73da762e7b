#pragma once
// The home screen: the game's title, the song list, the selected song's name, the settings and
// skin switch buttons, the loading overlay and the no-internet notice. Registered as "home";
// its view comes from the current interface template. The scene also holds the gold: the gold
// button that opens the skin shop, the offline-gold popup and their managers.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace screen_look {
struct ScreenLook;
}

namespace home_screen {

// The view in `look` into `view` (a new root object): what a template's home entry builds.
void BuildHomeView(engine::GameObject& view, const screen_look::ScreenLook& look);
void BuildHomeScene(engine::Scene& scene);

}  // namespace home_screen
