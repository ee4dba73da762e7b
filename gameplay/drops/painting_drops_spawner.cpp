/*
 * Creates paint drops in their lanes and clears them all on request. Each drop becomes a child of
 * paintDropsParent, which is the list ClearAllTheBalls walks. A new drop gets its lane position
 * and shared references first, and only then does SetupPaintDrop run with the lane, a running id
 * and the flight time.
 */
#include "gameplay/drops/painting_drops_spawner.h"

#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/stage/camera_menager.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween_manager.h"

#include <vector>

void PaintingDropsSpawner::Start() {
    cameraMenager = engine().FindObjectOfType<CameraMenager>(true);
    SpawnPaintDropAtSpawner(kStartLane, kStartFlightTime);
}

void PaintingDropsSpawner::Update() {
    if (engine().input().GetKeyDown(engine::KeyCode::A)) ClearAllTheBalls();
}

PaintDrop* PaintingDropsSpawner::SpawnPaintDropAtSpawner(float spawnerId, float animationTime) {
    engine::GameObject& object = engine().Instantiate(paintDrop, paintDropsParent.get());
    // Lanes spread sideways from the centre lane 6: lane 8 gives (8 - 6) * 0.3 = 0.6, lane 4 gives
    // -0.6.
    object.transform().SetLocalPosition({(spawnerId - kCentreLane) * kLaneSpacing, 0, 0});
    auto* drop = object.GetComponent<PaintDrop>();
    if (drop == nullptr) return nullptr;
    drop->pathManager = pathManager;
    drop->paintOnCanvas = paintOnCanvas;
    if (drop->movingLogic) {
        drop->movingLogic->pathLogic = pathManager;
        drop->movingLogic->canvasLogic = paintOnCanvas;
    }
    drop->SetupPaintDrop(spawnerId, numberOfSpawnedPaints, animationTime);
    numberOfSpawnedPaints += 1;
    return drop;
}

void PaintingDropsSpawner::ClearAllTheBalls() {
    if (!paintDropsParent) return;
    engine::GameObject& parent = paintDropsParent->gameObject();
    std::vector<engine::GameObject*> children;
    // Gathered before anything is destroyed, so the loop below does not depend on the parent's
    // child list staying unchanged.
    for (size_t i = 0; i < parent.childCount(); ++i)
        children.push_back(&parent.child(i));
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    for (engine::GameObject* child : children) {
        // Destruction waits for the end of the frame; until then a drop must neither fly on
        // (and paint) nor touch a volume.
        tweens.Kill(child->transform());
        child->SetActive(false);
        engine().Destroy(*child);
    }
}
