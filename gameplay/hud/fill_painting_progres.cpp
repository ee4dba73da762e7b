/*
 * Animates a percentage text and two fill images to the completion stored for the painting on
 * show. Update compares the sprite's name with the one last animated, and a difference sends
 * SetValueProgress to read the preference under that name and start new tweens. The number tween
 * moves testInt, which Update copies into the text while animateText is set; its completion
 * callback writes the end figure and clears the flag. The tweens carry ProgresBar's tag, so a kill
 * here covers that bar's tweens as well.
 */
#include "gameplay/hud/fill_painting_progres.h"

#include "gameplay/hud/progres_bar.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/tween/shortcuts.h"

#include <string>

namespace {

constexpr int kShownAsComplete = 99;  // stored percentages from here on show 100

}  // namespace

std::string FillPaintingProgres::ShownPainting() const {
    return paintingImage && paintingImage->sprite ? paintingImage->sprite->name : std::string();
}

// With no image or no sprite there is no key, so the progress is 0 and the preferences are not
// asked.
float FillPaintingProgres::StoredProgress() const {
    const std::string painting = ShownPainting();
    return painting.empty() ? 0 : engine::Preferences::GetFloat(painting);
}

void FillPaintingProgres::Start() {
    saveProgres = StoredProgress();
    engine::Log(std::to_string(saveProgres));
}

void FillPaintingProgres::Update() {
    if (animateText && TextHealt) TextHealt->text = std::to_string(testInt) + "%";
    // shown_ starts empty, so the first frame with a named sprite counts as a change and starts
    // the animation.
    if (engine().input().GetKeyDown(engine::KeyCode::L) || ShownPainting() != shown_)
        SetValueProgress();
}

void FillPaintingProgres::AnimateTo(int percent, float fill) {
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    tweens
        .To<int>(
            *this, [this] { return testInt; }, [this](int value) { testInt = value; }, percent,
            ProgresBar::kAnimationTime)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(ProgresBar::kTweenTag)
        .OnComplete([this, percent] {
            if (TextHealt) TextHealt->text = std::to_string(percent) + "%";
            animateText = false;
        });
    for (const auto& bar : {ImgHealtBar, ImgHealtBar2}) {
        if (!bar) continue;
        engine::tween::FillAmount(tweens, *bar, fill, ProgresBar::kAnimationTime)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetId(ProgresBar::kTweenTag);
    }
}

void FillPaintingProgres::SetValueProgress() {
    // Recorded before anything else, or Update would see a new painting in each frame and restart
    // the tweens without end.
    shown_ = ShownPainting();
    saveProgres = StoredProgress();
    engine::Log("saveProgress " + std::to_string(saveProgres));
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(ProgresBar::kTweenTag);
    testInt = 0;
    animateText = true;
    progress = static_cast<int>(saveProgres);
    // The cast above drops the fraction: a stored 99.4 becomes 99 and shows as 100, while 98.9
    // becomes 98 and stays 98.
    if (progress >= kShownAsComplete) progress = 100;
    progressFloat = static_cast<float>(progress) / 100;
    AnimateTo(progress, progressFloat);
}

void FillPaintingProgres::SetProgressComplete() {
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(ProgresBar::kTweenTag);
    progressFloat = 1;
    progress = 100;
    AnimateTo(100, 1);
}
