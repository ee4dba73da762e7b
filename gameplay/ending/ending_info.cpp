/*
 * Fills the ending panel with the run's results and plays the "great" effect on a random share of
 * canvas hits. The panel is written in one call, and unset references are skipped. The effect
 * listens to the path manager's hitCanvas event once its subscribe delay has passed.
 */
#include "gameplay/ending/ending_info.h"

#include "gameplay/drops/path_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

void EndingAnimationCanvasController::UpdateInfo(int score, int stars, const std::string& name) {
    if (songName) songName->text = name;
    if (goldAmount) goldAmount->text = "+" + std::to_string(score);
    if (percentagesCompletion) {
        // Adding 0.5 before the cast rounds to the nearest whole percent: 66.6 becomes 67.
        percentagesCompletion->text =
            std::to_string(static_cast<int>(GlobalInfos::progress + 0.5f)) + "% complete";
    }
    engine::Log("STARS: " + std::to_string(stars));
    // Counts outside 1 to 3 light no star; a count of 2 lights slots 0 and 1.
    const int shown = stars >= 1 && stars <= 3 ? stars : 0;
    for (int i = 0; i < 3; ++i) {
        if (activeStars[static_cast<size_t>(i)])
            activeStars[static_cast<size_t>(i)]->SetActive(i < shown);
    }
}

void PlayGreatEffect::Start() {
    Invoke("Subscribe", kSubscribeDelay, [this] {
        if (pathManager)
            pathManager->hitCanvas.Subscribe(*this, [this] {
                if (engine::Random::Value() < effectOccurance) PlayAnimation();
            });
    });
}

void PlayGreatEffect::Update() {
    if (engine().input().GetKeyDown(engine::KeyCode::Space)) PlayAnimation();
}

void PlayGreatEffect::PlayAnimation() {
    if (particles) {
        particles->SetActive(false);
        particles->SetActive(true);
    }
    if (animator) {
        animator->gameObject().SetActive(false);
        animator->gameObject().SetActive(true);
        animator->Play("GreatEffect", 0, 0.0f);
    }
    // The empty check keeps Range from being asked to pick out of nothing.
    if (superText && !superTexts.empty()) {
        superText->text = superTexts[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(superTexts.size())))];
    }
}
