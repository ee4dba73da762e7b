/*
 * Refreshes the song line, the score and the miss pips each frame until the run finishes, then
 * hides the root and does nothing more. The pips come from MissesShown, which normally passes on
 * the catcher's count. An event from the catcher marks a lost life, and TrackLifeLost holds that
 * mark through the freeze that follows.
 */
#include "gameplay/hud/run_hud.h"

#include "gameplay/audio/music_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"

#include <string>

using Kivomar::Framework::GameStateManager;

void RunHud::Start() {
    if (!missShotCather) return;
    missShotCather->missCounted.Subscribe(*this, [this] {
        // Told before the catcher starts the next life's count from 0.
        if (missShotCather &&
            missShotCather->missBall >= static_cast<float>(missShotCather->lives)) {
            lifeLost_ = true;
            frozenSinceLoss_ = false;
        }
    });
}

void RunHud::TrackLifeLost() {
    if (!lifeLost_) return;
    // The life's last miss freezes the run (the continue screen, then the hint); the next life
    // begins when time runs again.
    const bool frozen = time().timeScale == 0;
    if (frozen) frozenSinceLoss_ = true;
    // Both flags are needed because the catcher ends the life only after a short delay. Time still
    // runs for some frames after the last miss, and without frozenSinceLoss_ the mark would be
    // cleared there and the pips would go dark.
    if (!frozen && frozenSinceLoss_) lifeLost_ = false;
}

int RunHud::MissesShown() const {
    const int lives = missShotCather ? missShotCather->lives : static_cast<int>(missPips.size());
    if (lifeLost_) return lives;
    return missShotCather ? static_cast<int>(missShotCather->missBall) : 0;
}

void RunHud::Update() {
    if (root) root->SetActive(!GameStateManager::finish);
    if (GameStateManager::finish) return;
    TrackLifeLost();
    if (songLine && musicManager) {
        const float length = musicManager->GetSongLength();
        // A length of 0, as when no clip is set, leaves the line empty instead of dividing by
        // zero.
        songLine->SetFillAmount(length > 0 ? musicManager->GetCurrentSongTime() / length : 0);
    }
    if (score && progresBar) score->text = std::to_string(progresBar->CurrentValue());
    const int misses = MissesShown();
    for (size_t i = 0; i < missPips.size(); ++i) {
        // With two misses the pips at index 0 and 1 are lit and the one at index 2 is not.
        if (missPips[i]) missPips[i]->color = static_cast<int>(i) < misses ? pipLit : pipUnlit;
    }
}
