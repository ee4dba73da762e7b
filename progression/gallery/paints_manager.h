#pragma once
// The scene's painting unlock conditions in one place, for the gallery layers: the first of
// each kind found in the scene when the manager is created (none while the scene has none).

#include "platform/engine/component.h"

class PaintingProgresShare;
class PaintingsProgres3StarsMusic;
class PaintingsProgresADS;
class PaintingsProgresAfterTime;
class PaintingsProgresStars;
class PaintingsProgresUnlockArts;

class PaintsManager : public engine::Component {
  public:
    engine::Ref<PaintingsProgresStars> paintingsProgresStars;
    engine::Ref<PaintingsProgres3StarsMusic> paintingsProgres3StarsMusic;
    engine::Ref<PaintingsProgresADS> paintingsProgresADS;
    engine::Ref<PaintingsProgresAfterTime> paintingsProgresAfterTime;
    engine::Ref<PaintingProgresShare> paintingProgresShare;
    engine::Ref<PaintingsProgresUnlockArts> paintingsProgresUnlockArts;

    void Awake() override;
};
