/*
 * Every late frame the painting's picture name is read again and used as the key for the title,
 * the two progression checks and the stored percentage. Without a painting or a name the labels
 * keep their last text.
 */
#include "progression/gallery/painting_plate.h"

#include "content/library/painting_table.h"
#include "core/store/custom_user_data.h"
#include "platform/engine/preferences.h"
#include "progression/gallery/gallery_painting.h"

#include <algorithm>

std::string PaintingPlate::StateText(bool unlocked, bool completed, float percent) {
    if (completed) return "Completed";
    if (!unlocked) return "Locked";
    // The cast drops the fraction: 43.9 reads 43%, 0.6 reads as not started, and a stored 100
    // without the completed flag reads 99%.
    const int shown = static_cast<int>(std::clamp(percent, 0.0f, 99.0f));
    if (shown <= 0) return "Not started";
    return std::to_string(shown) + "% painted";
}

void PaintingPlate::LateUpdate() {
    if (!painting) return;
    const std::string name = painting->GetPictureName();
    if (name.empty()) return;
    if (title) title->text = PaintingTitle(name);
    if (state) {
        state->text = StateText(CustomUserData::CheckIfArtUnlocked(name),
                                CustomUserData::CheckIfArtCompleted(name),
                                engine::Preferences::GetFloat(name, 0));
    }
}
