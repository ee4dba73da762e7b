#pragma once
// The screen scenes in a process as the bootstrap leaves it: the registry holds the user data,
// the built-in catalogue, the skin manager with the interface templates (the first loaded) and
// a state machine whose current state carries a run's performance, as the result state does.

#include "framework/ui/skin_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ui {
class Selectable;
}

namespace screen_test {

// The song of the run the result and continue screens show, and its performance.
inline constexpr const char* kShownSongId = "song_harbor_lights";
inline constexpr int kShownStars = 2;
inline constexpr int kShownScore = 37;

struct ScreenSize {
    const char* name;
    int width, height;
};

class ScreenSceneTest : public ::testing::Test {
  protected:
    explicit ScreenSceneTest(bool withSkinManager = true);
    ~ScreenSceneTest() override;

    // Sets the window size; scenes loaded afterwards lay out for it.
    void SetScreen(int width, int height);
    // Loads the scene of that name over what is loaded and runs `frames` frames, and for the
    // result screen on until it has come in.
    void Load(const std::string& name, int frames = 3);
    // Unloads every loaded scene (the registry's objects stay) and runs a frame.
    void UnloadScreens();

    // A player's pointer, in screen pixels; each call is one frame.
    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release(engine::Vector2 at);
    void Click(engine::Vector2 at);
    // The mouse wheel turned by `steps` (positive: up) over `at`, then a frame.
    void Wheel(engine::Vector2 at, float steps);

    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
    engine::Engine engine;
    Kivomar::Framework::SkinManager* skins = nullptr;

  private:
    void BuildBootstrap(bool withSkinManager);
};

// The same without a skin manager: the home and result screens draw their default look.
class ScreenSceneWithoutSkinsTest : public ScreenSceneTest {
  protected:
    ScreenSceneWithoutSkinsTest() : ScreenSceneTest(false) {}
};

// The visible, interactable controls (buttons, toggles, list rows) as the flow driver sees them:
// whose object name or shown text is `name`, in any letter case.
std::vector<engine::ui::Selectable*> ControlsNamed(engine::Engine& engine, const std::string& name);
// Every visible, interactable control.
std::vector<engine::ui::Selectable*> VisibleControls(engine::Engine& engine);
// The centre of a UI object's rect, in screen pixels.
engine::Vector2 CentreOf(engine::GameObject& object);

}  // namespace screen_test
