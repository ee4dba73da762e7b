#pragma once
// The small plate under a gallery painting: its name, and where the player stands with it,
// "Completed", "43% painted", "Not started" or "Locked". The texts are refreshed every frame
// from the progression store, so a painting unlocked or finished while the gallery is open
// reads right at once.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

#include <string>

class GalleryPainting;

class PaintingPlate : public engine::Component {
  public:
    engine::Ref<GalleryPainting> painting;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> state;

    void LateUpdate() override;

    // `percent`: the stored completion of its last run, 0..100.
    static std::string StateText(bool unlocked, bool completed, float percent);
};
