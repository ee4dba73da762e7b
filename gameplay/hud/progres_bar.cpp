/*
 * Turns the position reached in the song's timeline into a completion from which the bar, the
 * percentage, the stars and the saved figures all follow. During a run Update recomputes it each
 * frame and shows it directly. At the end AnimateValueProgress sets animateText, which hands the
 * text over to testInt and its tween, and stores the result. Score and hits are counted apart from
 * this by AddValue and do not move the bar. ResetForRun has to stop the tweens before a new run
 * uses the same fields.
 */
#include "gameplay/hud/progres_bar.h"

#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/ending/stars_animation.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/tween/shortcuts.h"

#include <string>

using Run = Kivomar::Framework::GameStateManager;

// Index 5 in a timeline of 11 notes gives 5 / 10 = 0.5. One note would divide by zero, so it is
// either complete or not begun, and an empty timeline is 0.
float ProgresBar::Completion(int lastNote, int notes, bool anySpawned) {
    if (notes <= 1) return notes == 1 && anySpawned ? 1.0f : 0.0f;
    return static_cast<float>(lastNote) / static_cast<float>(notes - 1);
}

int ProgresBar::StarsFor(float c) {
    int stars = 0;
    // Each threshold passed adds a star, and the comparison is strict: 0.5 passes 0.1 and 0.3 for
    // two stars, while exactly 0.3f passes only the first.
    for (double threshold : kStarThresholds)
        stars += c > static_cast<float>(threshold) ? 1 : 0;
    return stars;
}

void ProgresBar::Start() {
    SetUpMaxProgres();
}

void ProgresBar::SetUpMaxProgres() {
    mCurrentValue = 0;
    mCurrentProcent = 0;
    Max = static_cast<int>(RhytmizationManager::currentKivoBinTimestamps.size());
}

void ProgresBar::ResetForRun() {
    // A tween left from the last ending would go on writing testInt and the fills over the values
    // reset below.
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(kTweenTag);
    mCurrentValue = 0;
    mCurrentProcent = 0;
    animateText = false;
    testInt = 0;
    Show(0, 0);
}

void ProgresBar::Update() {
    // While the ending animates, only the text is written here; the fills belong to their own
    // tweens, and Show would overwrite them.
    if (animateText) {
        if (TextHealt) TextHealt->text = std::to_string(testInt) + "%";
    } else if (Run::gameStarted && !Run::finish) {
        const float c = GetSongComplitionPercentage();
        // The cast cuts the fraction off, so 0.999 reads 99% and 100% appears only at full
        // completion.
        testInt = static_cast<int>(100 * c);
        Show(testInt, c);
    }
}

void ProgresBar::Show(int percent, float fill) {
    if (TextHealt) TextHealt->text = std::to_string(percent) + "%";
    for (const auto& bar : {ImgHealtBar, ImgHealtBar2}) {
        if (bar) bar->SetFillAmount(fill);
    }
}

void ProgresBar::AddValue() {
    mCurrentValue += plusValue;
    mCurrentProcent += 1;
    GlobalInfos::score = mCurrentValue;
    GlobalInfos::progress = 100 * GetSongComplitionPercentage();
}

float ProgresBar::GetSongComplitionPercentage() {
    // note_midi is only written once the audio runs; a one-note song counts its note as
    // reached as soon as the driver has gone past it.
    const int notes = static_cast<int>(RhytmizationManager::currentKivoBinTimestamps.size());
    // Looked up once and kept; as long as none is found, each call searches again and a one-note
    // song counts as not begun.
    if (!driver_) driver_ = engine().FindObjectOfType<RhytmizationManager>(true);
    const bool spawned = driver_ && driver_->onsetsId > 0;
    // Every request also refreshes savedScore, which is why SaveScore does no more than call this
    // method.
    savedScore = Completion(GlobalInfos::note_midi, notes, spawned);
    return savedScore;
}

int ProgresBar::GetStarsComplitionInfo() {
    return StarsFor(GetSongComplitionPercentage());
}

void ProgresBar::StarAnimatioTriger() {
    if (!starsAnimation) return;
    const float c = GetSongComplitionPercentage();
    // Unlike the count, the second and third star compare in double precision: 0.3f lies just
    // above 0.3, so a run at exactly 30 % counts one star but shows two.
    if (c > static_cast<float>(kStarThresholds[0])) starsAnimation->ShowOneStar();
    if (static_cast<double>(c) > kStarThresholds[1]) starsAnimation->ShowTwoStar();
    if (static_cast<double>(c) > kStarThresholds[2]) starsAnimation->ShowThreeStar();
}

// Runs the number and the fills side by side for kAnimationTime. The number goes through testInt,
// which Update prints while animateText is set; the callback then writes the end figure itself, so
// the text does not depend on a last Update.
void ProgresBar::AnimateTo(int percent, float fill) {
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    tweens
        .To<int>(
            *this, [this] { return testInt; }, [this](int value) { testInt = value; }, percent,
            kAnimationTime)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(kTweenTag)
        .OnComplete([this, percent] {
            if (TextHealt) TextHealt->text = std::to_string(percent) + "%";
            animateText = false;
        });
    for (const auto& bar : {ImgHealtBar, ImgHealtBar2}) {
        if (!bar) continue;
        engine::tween::FillAmount(tweens, *bar, fill, kAnimationTime)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetId(kTweenTag);
    }
}

void ProgresBar::AnimateValueProgress() {
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(kTweenTag);
    // From the figure the bar showed during the run, not from 0: it would fall back first.
    animateText = true;
    engine::Log("SONG NAME: " + GlobalInfos::songName);
    const float x = 100 * GetSongComplitionPercentage();
    progressFloat = x / 100;
    saveProgrest = x;
    // One result is stored in three forms: a completion of 0.625 is saved as the fraction 0.625,
    // as the whole percentage 62, and under the painting's name as 62.5. FillPaintingProgres reads
    // the last one, so it must stay a percentage and not a fraction.
    engine::Preferences::SetFloat("progressFloat", x / 100);
    engine::Preferences::SetInt("progress", static_cast<int>(x));
    engine::Preferences::SetFloat(GlobalInfos::artFileName, x);
    AnimateTo(static_cast<int>(x), progressFloat);
    engine::Preferences::Save();
}

// Changes the fields and the display only; the stored preferences keep their values.
void ProgresBar::SetProgressToComplete() {
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(kTweenTag);
    progressFloat = 1;
    progress = 100;
    AnimateTo(100, 1);
}
