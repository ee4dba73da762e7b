#pragma once
// The pieces of the game scene builder, shared by its files.

#include "scenes/game/game_content.h"

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/graphics/mesh_renderer.h"

#include <string>

namespace Kivomar::Framework {
class GameStateManager;
}
class MusicManager;
class RhytmizationManager;
class PaintOnCanvas;
class PathManager;
class PaintingDropsSpawner;
class PaddleController;
class ProgresBar;
class MissShotCather;
class SplashManager;
class SplashLeft;
class SplashRight;
class TutManager;
class CameraMenager;
class PaintingAnimationControler;
class EndingCameraPivorController;
class ContentReader;

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace engine::ui::kit {
struct Placement;
struct TextStyle;
struct Theme;
}  // namespace engine::ui::kit
namespace engine::anim {
class Animator;
}

namespace game_scene {

// The components that refer to each other across the scene, filled as the builder goes.
struct Wiring {
    Kivomar::Framework::GameStateManager* gameStateManager = nullptr;
    MusicManager* musicManager = nullptr;
    RhytmizationManager* rhytmizationManager = nullptr;
    ContentReader* contentReader = nullptr;
    PaintOnCanvas* paintOnCanvas = nullptr;
    PathManager* pathManager = nullptr;
    PaintingDropsSpawner* spawner = nullptr;
    PaddleController* paddle = nullptr;
    ProgresBar* progresBar = nullptr;
    MissShotCather* missShotCather = nullptr;
    SplashManager* splashManager = nullptr;
    SplashLeft* splashLeft = nullptr;  // the side volumes, built before the overlays they show
    SplashRight* splashRight = nullptr;
    TutManager* tutManager = nullptr;
    CameraMenager* cameraMenager = nullptr;
    PaintingAnimationControler* endingAnimation = nullptr;
    EndingCameraPivorController* endingCamera = nullptr;
    engine::anim::Animator* strikeAnimator = nullptr;
    engine::GameObject* loadingCanvas = nullptr;
    engine::GameObject* homeButton = nullptr;
    engine::GameObject* eventCanvas = nullptr;
    engine::ui::CanvasGroup* celebration = nullptr;
    engine::ui::Text* celebrationTitle = nullptr;  // in the celebration
    engine::ui::Text* endingLine = nullptr;        // in the celebration
};

// A visible primitive with its own coloured material.
engine::GameObject& Solid(engine::GameObject& parent, const char* name, engine::PrimitiveType mesh,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color);

// A label over the 3D picture: a dark outline and a soft shadow keep it readable on the white
// cover as well as on a dark painting.
engine::ui::Text& AddOverPictureLabel(engine::GameObject& parent, std::string name,
                                      const engine::ui::kit::Placement& placement, std::string text,
                                      const engine::ui::kit::TextStyle& style);

void BuildWorld(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring);
void BuildScreens(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring);
// The music visualiser on the song's source and the effects that answer its beats.
void AddMusicEffects(engine::Scene& scene, const Wiring& wiring);
// Parts of the run's overlay, built by BuildScreens.
void BuildTouchHint(engine::GameObject& overlay, Wiring& wiring,
                    const engine::ui::kit::Theme& theme);
void BuildPausePanel(engine::Scene& scene, Wiring& wiring, const engine::ui::kit::Theme& theme);
void BuildRunHud(engine::GameObject& overlay, Wiring& wiring, const engine::ui::kit::Theme& theme,
                 engine::Color missPaint);

}  // namespace game_scene
