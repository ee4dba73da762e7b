#pragma once
// The run's heads-up display, beside the progress bar (which fills only at the end): the song's
// position as a thin line, the misses of this life as pips, and the score. Hidden once the run
// ends, so the ending and the result screen have the screen to themselves.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <array>

class MusicManager;
class MissShotCather;
class ProgresBar;

class RunHud : public engine::Component {
  public:
    engine::Ref<engine::GameObject> root;     // what hides at the end; not this object
    engine::Ref<engine::ui::Image> songLine;  // a horizontal fill: the share of the song played
    engine::Ref<engine::ui::Text> score;
    std::array<engine::Ref<engine::ui::Image>, 3> missPips;  // left to right, lit in order
    engine::Color pipLit = engine::Color::White();
    engine::Color pipUnlit = engine::Color::White().WithAlpha(0.3f);
    engine::Ref<MusicManager> musicManager;
    engine::Ref<MissShotCather> missShotCather;
    engine::Ref<ProgresBar> progresBar;

    void Start() override;
    void Update() override;

    // The misses the pips show: the catcher's count, or all of them from the miss that ended the
    // life (the catcher starts again from 0 there) until the run moves on after its freeze.
    int MissesShown() const;

  private:
    void TrackLifeLost();

    bool lifeLost_ = false;
    bool frozenSinceLoss_ = false;
};
