/*
 * Plays the run's sound effects by number through the SoundManager. Start ties the drop events and
 * the buttons it finds to their sounds. The stars are polled instead: Update compares the
 * animator's flags with what it saw on the previous frame.
 */
#include "gameplay/run_sound_effects.h"

#include "gameplay/path_manager.h"
#include "gameplay/sound_manager.h"
#include "gameplay/stars_animation.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

namespace {
constexpr std::array<const char*, 3> kStarFlags{"FirstStar", "SecoundStar", "ThirdStar"};
}

void RunSoundEffects::Start() {
    pathManager = engine().FindObjectOfType<PathManager>(true);
    if (auto* stars = engine().FindObjectOfType<StarsAnimation>(true))
        starsAnimator = stars->animator;
    if (pathManager) {
        pathManager->dropBatted.Subscribe(*this, [this](PaintDrop&) { Play(bat); });
        pathManager->hitCanvas.Subscribe(*this, [this] { Play(canvasSplash); });
        // Raised only for a drop that reached the paddle line untouched.
        pathManager->hitPaddle.Subscribe(*this, [this](float) { Play(missSplash); });
    }
    // Buttons are gathered once, so one created after Start gets no click sound from here.
    for (engine::ui::Button* button : engine().FindObjectsOfType<engine::ui::Button>(true))
        button->onClick.Subscribe(*this, [this] { Play(click); });
}

// The ending sets the star flags while the run stands frozen; frames still come.
void RunSoundEffects::Update() {
    const bool lit = AnyStarLit();
    // Chimes on the step from no star lit to some star lit. A second star lit while the first
    // still is adds no chime.
    if (lit && !starsLit_) Play(starChime);
    starsLit_ = lit;
}

bool RunSoundEffects::AnyStarLit() const {
    if (!starsAnimator) return false;
    for (const char* flag : kStarFlags) {
        if (starsAnimator->GetBool(flag)) return true;
    }
    return false;
}

void RunSoundEffects::Play(int effect) {
    if (SoundManager* player = SoundManager::getInstance(engine())) player->playSfx(effect);
}
