#pragma once
// The own-song list's choice of chart: Easy, Normal or Hard, kept in the preference store so the
// next run and the next start use it. `shown` names the choice under the buttons.

#include "ownsongs/import/own_song_chart.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine::ui {
class Text;
}

namespace ownsongs {

inline constexpr const char* kChartDifficultyKey = "OwnSongDifficulty";
// A new player, or a stored value this game does not know, gets notes a hand can follow.
inline constexpr ChartDifficulty kDefaultChartDifficulty = ChartDifficulty::Normal;

ChartDifficulty StoredChartDifficulty();

}  // namespace ownsongs

class ChartDifficultyPicker : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> shown;

    void Start() override;
    void Choose(ownsongs::ChartDifficulty difficulty);

  private:
    void Show();
};
