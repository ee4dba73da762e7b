#pragma once
// The flight geometry shared by every drop: the legs from the spawn point to the table, to the
// paddle line, past it, and to a canvas spot, and the events raised at the table, the paddle
// line and the canvas.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <vector>

class PaintOnCanvas;
class PaintDrop;

class PathManager : public engine::Component {
  public:
    engine::Ref<engine::Transform> startingSpawnPoint;
    engine::Ref<engine::Transform> endMovePoint;
    engine::Ref<PaintOnCanvas> paintOnCanvasTest;

    engine::Event<float> hitTable;
    engine::Event<float> hitPaddle;
    // The colour of the drop whose hitTable or hitPaddle is being raised: sprays wear its paint.
    engine::Color eventDropColor = engine::Color::White();
    engine::Event<> hitCanvas;
    // Every drop the paddle batted, for measurements.
    engine::Event<PaintDrop&> dropBatted;

    std::vector<engine::Vector3> GetBouncePathToTable(float spawnPosition);
    std::vector<engine::Vector3> GetBouncePathToPaddle(engine::Vector3 currentPosition);
    std::vector<engine::Vector3> GetEndBouncePosition(engine::Vector3 currentPosition);
    std::vector<engine::Vector3> GetPathToCanvas(engine::Vector3 startPosition,
                                                 engine::Vector3 endPosition);
    engine::Vector3 GetPathToPointOnCanvas();
    void InvokeHitTable(float x) { hitTable.Invoke(x); }
    void InvokeHitPaddle(float x) { hitPaddle.Invoke(x); }

  private:
    engine::Vector3 E() const { return endMovePoint->position(); }
    engine::Vector3 S() const { return startingSpawnPoint->position(); }
    std::vector<engine::Vector3> waypoints_;  // scratch; every leg copies its points out
};
