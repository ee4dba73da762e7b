#pragma once
// One paint drop: its flight legs (table, paddle line, past the paddle, or to its canvas spot
// once batted), its colour taken from the painting at that spot, and its look.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/tween/path.h"
#include "platform/tween/tween.h"

#include <functional>
#include <string>
#include <vector>

class PathManager;
class PaintOnCanvas;
class PaintDrop;

class MoveToDestinationBasedOnPath : public engine::Component {
  public:
    static constexpr float kTableShare = 0.7f;   // of the flight time, to the table
    static constexpr float kMissLegTime = 0.3f;  // past the paddle line
    static constexpr float kCanvasLegTime = 0.4f;

    engine::Ref<PathManager> pathLogic;
    engine::Ref<PaintOnCanvas> canvasLogic;
    std::vector<engine::Vector3> waypoints;
    engine::Vector3 startingPosition{0, 0, 0};
    engine::Vector2 targetBlobPosition{0, 0};
    engine::Vector3 targetPointOnCanvasPosition{0, 0, 0};
    engine::Vector3 canvasWaypoint{0, 0, 0};
    std::string ballAnimationId;
    float animTime = 0;
    engine::Event<> iHitCanvas;

    void Awake() override;
    void SetupPath(float spawnPosition, float animationTime);
    void GetPathToCanvas(engine::Vector3 blobPoint);
    void UpdatePathToCanvas(engine::Vector3 endPathWaypoint);
    void MoveTowardsCanvas();
    void UpdateDestinationToPaddle();
    void UpdateEndPos();
    void ManageBallOnEndPointReached();
    void PaintReachedCanvas();
    void StopMovingToCurrentDestination();
    void MoveToDestinationCurve(float time, std::function<void()> onPathComplete);

    bool flyingToCanvas() const { return flyingToCanvas_; }

  private:
    // Legs are placed at every physics step's moment, and end at one; the time a leg overran is
    // taken off the next one, so the drop reaches the paddle line at its flight time rather than
    // a step late per leg.
    float TakeOverrun();
    void ShareDropColor();
    void MoveAlong(float time, engine::tween::PathType type, std::function<void()> onComplete);

    float flightTime_ = 0;
    engine::Ref<engine::tween::Tween> leg_;
    float legDuration_ = 0;
    bool flyingToCanvas_ = false;
};

class PaintDropViewManager : public engine::Component {
  public:
    engine::Ref<engine::Transform> paintDropView;
    engine::Ref<engine::MeshRenderer> objRenderer;
    engine::Ref<engine::MeshRenderer> rimRenderer;  // a lit halo behind the blob
    engine::Ref<PaintDrop> paintDrop;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void ChangePaintDropColor(const engine::Color& newColor);
    void ChangeViewOnCanvasFlight();
};

class TrailColor : public engine::Component {
  public:
    engine::Ref<engine::TrailRenderer> tr;
    engine::Ref<PaintDrop> paintDrop;
    engine::Color dropColor;

    void SetUpTrailColor();
};

class PaintDrop : public engine::Component {
  public:
    engine::Ref<MoveToDestinationBasedOnPath> movingLogic;
    engine::Ref<PaintDropViewManager> paintDropViewManager;
    int paintId = 0;
    engine::Ref<PathManager> pathManager;
    engine::Ref<PaintOnCanvas> paintOnCanvas;
    engine::Prefab splash;  // the burst
    engine::Color dropColor;
    engine::Vector3 destination{0, 0, 0};
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> trailMask;
    engine::Ref<engine::ParticleSystem> splashEfect;
    engine::Ref<::TrailColor> trailColor;
    float time = 0;

    void Start() override;
    void SetupPaintDrop(float spawnPosition, int id, float animationTime);
    void SetupDropColor();
    void OnPaintDropStartFlightToCanvas();
    void CreatSplash(float zCorrection, float yCorrection);
    void ChangeBallShapeOnCanvasFlight();
    void TrailColor();
    void DisableTrail();
};

// A drop the paddle batted, on its way to the canvas. Behind the paddle it is no miss: one long
// frame can carry it there before the step that bats it.
bool IsBattedDrop(const engine::GameObject& object);
