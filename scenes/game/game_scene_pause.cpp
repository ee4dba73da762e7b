// The pause panel: over the frozen run, a dim and a card with the three ways on. Its own canvas
// above the run's overlay, so the touch surface under it gets no press while it shows.

#include "gameplay/audio/music_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/run_pause.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_kit.h"
#include "scenes/game/game_scene_parts.h"

namespace game_scene {

namespace kit = engine::ui::kit;
using engine::GameObject;

namespace {

// A card that holds a title and three full-width buttons at the reference height of 720.
constexpr engine::Vector2 kCard{420, 360};
constexpr engine::Vector2 kButton{320, 56};

kit::Placement OnCard(float y, engine::Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {0, y}, size);
}

}  // namespace

void BuildPausePanel(engine::Scene& scene, Wiring& wiring, const kit::Theme& theme) {
    // Above the run's overlay (0), the result (20) and the celebration (15); below loading (30).
    GameObject& canvas =
        kit::MakeScreenCanvas(scene.CreateGameObject("PauseCanvas"), 25, theme).gameObject();
    auto& pause = canvas.AddComponent<RunPause>();
    pause.gameStateManager = wiring.gameStateManager;
    pause.musicManager = wiring.musicManager;
    pause.tutManager = wiring.tutManager;

    engine::ui::Image& dim =
        kit::AddImage(canvas, "PausePanel", kit::Filling(), {0.02f, 0.03f, 0.08f, 0.6f});
    dim.raycastTarget = true;  // the run underneath takes no press while paused
    GameObject& panel = dim.gameObject();
    GameObject& card = kit::AddPanel(panel, "Card", OnCard(0, kCard), theme.panel).gameObject();
    kit::AddLabel(card, "Title", OnCard(124, {360, 60}), "Paused", theme.title);
    struct Choice {
        const char* name;
        const char* label;
        float y;
        bool primary;
        void (RunPause::*act)();
    };
    for (const Choice& choice : {Choice{"resume", "Resume", 40, true, &RunPause::Resume},
                                 Choice{"PauseRestart", "Restart", -36, false, &RunPause::Restart},
                                 Choice{"PauseHome", "Home", -112, false, &RunPause::Home}}) {
        engine::ui::Button& button =
            kit::AddButton(card, choice.name, OnCard(choice.y, kButton), choice.label,
                           choice.primary ? theme.primaryButton : theme.secondaryButton);
        button.isDefault = choice.primary;
        button.onClick.Subscribe(pause, [&pause, act = choice.act] { (pause.*act)(); });
    }
    kit::AddLabel(card, "Hint", OnCard(-160, {380, 26}), "Esc resumes", theme.caption.Sized(18));
    panel.SetActive(false);
    pause.panel = panel;
}

}  // namespace game_scene
