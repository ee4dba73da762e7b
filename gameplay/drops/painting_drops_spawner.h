#pragma once
// Creates the paint drops, one per note, in their lanes; removes them all on request.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

class PathManager;
class PaintOnCanvas;
class PaintDrop;
class CameraMenager;

class PaintingDropsSpawner : public engine::Component {
  public:
    static constexpr float kLaneSpacing = 0.3f;  // spawn offset per lane, world units
    static constexpr int kCentreLane = 6;
    // The drop launched at scene start flies far outside the playing lanes and counts nothing.
    static constexpr float kStartLane = 100;
    static constexpr float kStartFlightTime = 1;

    engine::Ref<PathManager> pathManager;
    engine::Prefab paintDrop;
    engine::Ref<engine::Transform> paintDropsParent;
    engine::Ref<PaintOnCanvas> paintOnCanvas;
    int numberOfSpawnedPaints = 0;
    engine::Ref<CameraMenager> cameraMenager;

    void Start() override;
    void Update() override;
    PaintDrop* SpawnPaintDropAtSpawner(float spawnerId, float animationTime);
    void ClearAllTheBalls();
};
