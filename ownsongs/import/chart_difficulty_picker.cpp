/*
 * Keeps the difficulty as an integer preference and shows its name in a label. Choose saves first,
 * then Show reads the value back from the store, so the label matches what StoredChartDifficulty
 * returns.
 */
#include "ownsongs/import/chart_difficulty_picker.h"

#include "platform/engine/preferences.h"
#include "platform/ui/text.h"

#include <string>

namespace ownsongs {

ChartDifficulty StoredChartDifficulty() {
    const int stored =
        engine::Preferences::GetInt(kChartDifficultyKey, static_cast<int>(kDefaultChartDifficulty));
    // Numbers outside 0-2 are rejected, so a stored 7 gives Normal.
    return ChartDifficultyFromInt(stored).value_or(kDefaultChartDifficulty);
}

}  // namespace ownsongs

void ChartDifficultyPicker::Start() {
    Show();
}

void ChartDifficultyPicker::Choose(ownsongs::ChartDifficulty difficulty) {
    engine::Preferences::SetInt(ownsongs::kChartDifficultyKey, static_cast<int>(difficulty));
    engine::Preferences::Save();
    Show();
}

void ChartDifficultyPicker::Show() {
    if (!shown) return;
    shown->text = std::string("Notes: ").append(
        ownsongs::ChartDifficultyName(ownsongs::StoredChartDifficulty()));
}
