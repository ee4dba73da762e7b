#pragma once
// Every scene of the game by name, build index and the load mode its state asks for: the one
// place the states' configuration and the scene builders read them from.
//
// The continue, advertisement, preview and settings screens are pushed over the game or home
// screen, which must stay loaded and paused under them, so they load Additive. The result screen
// loads Additive over the game scene, which its state keeps when left: the result screen reads
// the game scene's ending display and run controller when it starts, and drives its ending. The
// home, game and tutorial screens replace whatever else is loaded (the kept game scene too).

#include "platform/engine/scene_manager.h"

namespace scene_names {

struct SceneSetting {
    const char* name;
    int buildIndex;
    engine::LoadSceneMode mode;
    bool unloadOnExit = true;  // false: the state leaves its scene loaded when left
};

using enum engine::LoadSceneMode;

inline constexpr SceneSetting kBootstrap{"bootstrap", 0, Single};
inline constexpr SceneSetting kGame{"game", 1, Single, false};
inline constexpr SceneSetting kAds{"ads", 2, Additive};  // the touch hint unloads index 2
inline constexpr SceneSetting kHome{"home", 3, Single};
inline constexpr SceneSetting kResult{"result", 4, Additive};
inline constexpr SceneSetting kContinue{"continue", 5, Additive};
inline constexpr SceneSetting kSettings{"settings", 6, Additive};
inline constexpr SceneSetting kPreview{"preview", 7, Additive};
inline constexpr SceneSetting kTutorial{"tutorial", 8, Single};
inline constexpr SceneSetting kSplash{"splash", 9, Single};
inline constexpr SceneSetting kLoading{"loading", 10, Single};
// The ad network's overlay while a rewarded video is watched, over whatever is on screen.
inline constexpr SceneSetting kSponsor{"sponsor", 11, Additive};

}  // namespace scene_names
