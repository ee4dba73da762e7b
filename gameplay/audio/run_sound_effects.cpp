#include "gameplay/audio/run_sound_effects.h"

#include "gameplay/audio/sound_manager.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/ending/stars_animation.h"
#include "gameplay/hud/combo_counter.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/run/run_tally.h"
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
    }
    // Counted misses, not drops reaching the paddle line untouched: the drop the spawner sends
    // far outside the lanes at scene start would splash too.
    missShotCather = engine().FindObjectOfType<MissShotCather>(true);
    if (auto* tally = engine().FindObjectOfType<RunTally>(true)) {
        tally->comboBroken.Subscribe(*this, [this](int broken) {
            if (broken >= ComboCounter::kShownFrom) Play(comboBreak);
        });
    }
    for (engine::ui::Button* button : engine().FindObjectsOfType<engine::ui::Button>(true))
        button->onClick.Subscribe(*this, [this] { Play(click); });
}

// The ending sets the star flags while the run stands frozen; frames still come. A death
// sets the miss count back to 0.
void RunSoundEffects::Update() {
    const bool lit = AnyStarLit();
    if (lit && !starsLit_) Play(starChime);
    starsLit_ = lit;
    if (missShotCather) {
        if (missShotCather->missBall > missesSeen_) Play(missSplash);
        missesSeen_ = missShotCather->missBall;
    }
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
