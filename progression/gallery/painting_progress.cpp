/*
 * Gives the answers of a condition that overrides nothing (locked, an empty bar, no message) and
 * the counting helpers that conditions can share.
 */
#include "progression/gallery/painting_progress.h"

#include "core/store/custom_user_data.h"

#include <algorithm>

bool PaintingProgress::CheckIfUnlocked(float) {
    return false;
}

float PaintingProgress::GetCompletionProcessForUnfinishedPainting(float) {
    return 0;
}

std::string PaintingProgress::GetAchievementMessage(float) {
    return {};
}

namespace painting_progress {

float CountFill(int count, float needed) {
    // Testing needed first keeps the division defined. 3 of 4 gives 0.75 and 5 of 4 gives 1.25, as
    // nothing is capped here.
    if (needed == 0 || count == 0) return 0;
    return static_cast<float>(count) / needed;
}

std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

int CompletedPaintings() {
    // Every completed painting was appended as "," + name: the pieces are one more.
    const std::string list = CustomUserData::GetStringAllCompletedArts();
    // An empty list gives 0, and ",A,B" gives 2.
    return static_cast<int>(std::count(list.begin(), list.end(), ','));
}

}  // namespace painting_progress
