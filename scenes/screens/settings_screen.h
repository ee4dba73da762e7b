#pragma once
// The settings screen over the home screen: the sound and music switches (the user data's),
// volumes, the timing offsets and their calibration, the window, frame pacing, reduced flashes
// (each saved at its change), the reset of all progress and the way back. Registered as
// "settings".

namespace engine {
class Scene;
}

namespace settings_screen {

void BuildSettingsScene(engine::Scene& scene);

}  // namespace settings_screen
