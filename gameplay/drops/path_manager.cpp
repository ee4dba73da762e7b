/*
 * Computes the waypoints of each flight leg from the spawn point S, the end point E and the lane
 * or current position. Each leg starts from where the drop is, so sideways spread carries over
 * from one leg to the next.
 */
#include "gameplay/drops/path_manager.h"

#include "gameplay/canvas/paint_on_canvas.h"

using engine::Vector3;

namespace {

constexpr float kTableBounceHeight = 0.8f;  // below E: the table; above E: the paddle line
constexpr float kArcHeight = 3.0f;
constexpr float kMissLegDepth = 8.0f;
constexpr float kCanvasStandOff = 2.0f;  // drops burst this far in front of the canvas

}  // namespace

std::vector<Vector3> PathManager::GetBouncePathToTable(float spawnPosition) {
    // Signed distance from centre lane 6. Lane 8 gives s = 2, so the arc's top sits 0.6 and the
    // table point 0.9 to the side of E.
    const float s = spawnPosition - 6;
    const Vector3 e = E();
    const Vector3 start = S();
    waypoints_ = {{0.3f * s + e.x, e.y + kArcHeight, (e.z + start.z) * 0.56f},
                  {0.45f * s + e.x, e.y - kTableBounceHeight, (e.z + start.z) * 0.4f}};
    return waypoints_;
}

std::vector<Vector3> PathManager::GetBouncePathToPaddle(Vector3 currentPosition) {
    const Vector3 e = E();
    waypoints_ = {currentPosition, {0.9f * currentPosition.x + e.x, e.y + kTableBounceHeight, e.z}};
    return waypoints_;
}

std::vector<Vector3> PathManager::GetEndBouncePosition(Vector3 currentPosition) {
    const Vector3 e = E();
    waypoints_ = {{1.4f * currentPosition.x + e.x, e.y, e.z - kMissLegDepth}};
    return waypoints_;
}

std::vector<Vector3> PathManager::GetPathToCanvas(Vector3, Vector3 endPosition) {
    // Only z is pulled back: a spot at z = 10 is approached as far as z = 8.
    waypoints_ = {{endPosition.x, endPosition.y, endPosition.z - kCanvasStandOff}};
    return waypoints_;
}

Vector3 PathManager::GetPathToPointOnCanvas() {
    return paintOnCanvasTest->GetPaintSplashPoint();
}
