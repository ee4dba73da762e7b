#pragma once
// The home screen: the game's title, the song list, the selected song's name, the settings and
// skin switch buttons, the loading overlay and the no-internet notice. Registered as "home";
// its view comes from the current interface template. The scene also holds the gold: the gold
// button that opens the skin shop, the offline-gold popup and their managers, and the line
// that tells of the day's reset of the stars.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace screen_look {
struct ScreenLook;
}
class GoldManager;
class NoticeLine;

namespace home_screen {

// What the wall-clock keeper, added last, is bound to.
struct HomeParts {
    GoldManager& gold;
    NoticeLine& dayNotice;  // the line that tells of a day tick
};

// The line that tells the player the day tick took the songs' stars.
inline constexpr const char* kStarsResetLine =
    "A new day: every song's stars are yours to win again";

// The view in `look` into `view` (a new root object): what a template's home entry builds.
void BuildHomeView(engine::GameObject& view, const screen_look::ScreenLook& look);
// The home scene: BuildHomeParts, then AddTimeKeeper.
void BuildHomeScene(engine::Scene& scene);
// Everything of the home scene but its wall-clock keeper, for a scene that adds more (the
// menu's gallery) before the keeper.
HomeParts BuildHomeParts(engine::Scene& scene);
// The wall-clock keeper, last: offline gold and the day tick at its start; a day tick refreshes
// the songs' stars on the lists and shows the day's line.
void AddTimeKeeper(engine::Scene& scene, const HomeParts& parts);

}  // namespace home_screen
