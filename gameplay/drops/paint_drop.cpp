/*
 * Flies a paint drop from its spawn to the table, on to the paddle and, if it is missed, past it.
 * Each leg is a tween whose completion starts the next one, reports the hit to PathManager and
 * shares the drop's colour for the sprays. A batted drop has its current leg killed and flies to
 * the canvas instead, where it erases its spot of the cover and is destroyed. PaintDrop sets this
 * up and dresses the drop, its trail and its bursts in the painting's colour at that spot.
 */
#include "gameplay/drops/paint_drop.h"

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/drop_colors.h"
#include "gameplay/drops/path_manager.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <string>

using engine::Vector3;
using engine::tween::PathType;

namespace {

constexpr float kShortestLeg = 0.001f;  // a leg that the previous one overran entirely

engine::tween::TweenManager& Tweens(const engine::Component& component) {
    return component.engine().GetSubsystem<engine::tween::TweenManager>();
}

}  // namespace

// ---- MoveToDestinationBasedOnPath

void MoveToDestinationBasedOnPath::Awake() {
    // This sets the rate for the engine as a whole, and each drop sets it again as it wakes.
    engine().SetTargetFrameRate(60);
}

// How far the finished leg's tween ran past its planned time: a 0.5 s leg with 0.52 s elapsed
// gives 0.02 s. Call it before MoveAlong, which replaces both the tween and the duration it reads.
float MoveToDestinationBasedOnPath::TakeOverrun() {
    engine::tween::Tween* leg = leg_.get();
    return leg != nullptr ? static_cast<float>(leg->elapsed()) - legDuration_ : 0.0f;
}

void MoveToDestinationBasedOnPath::MoveAlong(float time, PathType type,
                                             std::function<void()> onComplete) {
    // The path starts where the drop is; a leading waypoint at that very spot adds nothing.
    std::vector<Vector3> points = waypoints;
    // Works on a copy, so waypoints keeps its first point. A lone point is never removed, which
    // leaves the path a destination.
    if (points.size() > 1 && points.front() == transform().position()) points.erase(points.begin());
    // A drop launched later than its whole flight (a frame longer than it on a loaded machine)
    // flies its legs at once rather than asking for a negative time.
    time = std::max(time, kShortestLeg);
    // Stored after the clamp, so TakeOverrun compares against the time the tween was really given.
    legDuration_ = time;
    engine::tween::Tween& tween =
        Tweens(*this)
            .Path(transform(), std::move(points), time, {.type = type, .samplesPerSegment = 10})
            .SetEase(engine::Ease::Linear)
            .SetPlacedAtSteps()
            .SetId(ballAnimationId)
            .SetOwner(*this)
            .OnComplete(std::move(onComplete));
    leg_ = engine::Ref<engine::tween::Tween>(tween);
}

void MoveToDestinationBasedOnPath::MoveToDestinationCurve(float time,
                                                          std::function<void()> onPathComplete) {
    MoveAlong(time, PathType::CatmullRom, std::move(onPathComplete));
}

void MoveToDestinationBasedOnPath::SetupPath(float spawnPosition, float animationTime) {
    animTime = animationTime;
    // Kept apart because animTime is overwritten with the paddle leg's share, while that share is
    // worked out from the whole flight.
    flightTime_ = animationTime;
    startingPosition = transform().position();
    waypoints = pathLogic->GetBouncePathToTable(spawnPosition);
    // Kill finds the flight by this id, so the object's name must be set, and differ between
    // drops, before this line.
    ballAnimationId = "PaintMoveAnimation" + gameObject().name();
    MoveToDestinationCurve(kTableShare * animTime, [this] { UpdateDestinationToPaddle(); });
}

void MoveToDestinationBasedOnPath::UpdateDestinationToPaddle() {
    // Taken off the next leg so that frame lateness doesn't add up: a 0.7 s leg after a 0.02 s
    // overrun gets 0.68 s, and the drop still meets the paddle on time.
    const float overrun = TakeOverrun();
    const Vector3 position = transform().position();
    // The colour goes first, because listeners to the hit read eventDropColor to tint their spray.
    ShareDropColor();
    pathLogic->InvokeHitTable(position.x);
    waypoints = pathLogic->GetBouncePathToPaddle(position);
    animTime = flightTime_ - kTableShare * flightTime_;
    MoveToDestinationCurve(std::max(animTime - overrun, kShortestLeg), [this] { UpdateEndPos(); });
}

void MoveToDestinationBasedOnPath::UpdateEndPos() {
    const Vector3 position = transform().position();
    ShareDropColor();
    pathLogic->InvokeHitPaddle(position.x);
    waypoints = pathLogic->GetEndBouncePosition(position);
    // The miss leg has its fixed time, without an overrun correction.
    MoveAlong(kMissLegTime, PathType::Linear, [this] { ManageBallOnEndPointReached(); });
}

void MoveToDestinationBasedOnPath::ShareDropColor() {
    if (const PaintDrop* drop = GetComponent<PaintDrop>())
        pathLogic->eventDropColor = drop->dropColor;
}

void MoveToDestinationBasedOnPath::ManageBallOnEndPointReached() {
    if (PaintDrop* drop = GetComponent<PaintDrop>()) drop->CreatSplash(2, 0);
    // After the next physics step: one long frame can carry a missed drop along its whole last
    // leg, and the miss volumes behind the paddle see that way only at a step.
    engine().Destroy(gameObject(), engine().time().fixedDeltaTime);
}

void MoveToDestinationBasedOnPath::GetPathToCanvas(Vector3 blobPoint) {
    canvasWaypoint = blobPoint;
    // A copy of this drop's own spot: paintPosition is shared by the painter and moves on for
    // other drops, while the colour and the later erase need this one.
    targetBlobPosition = canvasLogic->paintPosition;
}

// Ignores its argument and uses the waypoint stored by GetPathToCanvas. Call it before
// MoveTowardsCanvas, which flies whatever waypoints holds.
void MoveToDestinationBasedOnPath::UpdatePathToCanvas(Vector3) {
    waypoints = pathLogic->GetPathToCanvas(transform().position(), canvasWaypoint);
}

void MoveToDestinationBasedOnPath::MoveTowardsCanvas() {
    // Must come before MoveAlong: the canvas leg carries the same id, so killing afterwards would
    // stop the new leg too.
    StopMovingToCurrentDestination();
    // From here IsBattedDrop is true, and the side volumes let the drop pass without a splash.
    flyingToCanvas_ = true;
    MoveAlong(kCanvasLegTime, PathType::Linear, [this] { PaintReachedCanvas(); });
}

void MoveToDestinationBasedOnPath::StopMovingToCurrentDestination() {
    Tweens(*this).Kill(ballAnimationId);
}

void MoveToDestinationBasedOnPath::PaintReachedCanvas() {
    iHitCanvas.Invoke();
    pathLogic->hitCanvas.Invoke();
    if (PaintDrop* drop = GetComponent<PaintDrop>()) drop->CreatSplash(0, 0);
    // The canvas events are raised before this patch is erased, and the drop is destroyed last
    // because its stored spot is needed here.
    canvasLogic->DrawTheImageOfTargetTextureAndAtTargetPosition(targetBlobPosition);
    engine().Destroy(gameObject());
}

// ---- PaintDropViewManager

void PaintDropViewManager::ChangePaintDropColor(const engine::Color& newColor) {
    if (objRenderer) objRenderer->material().SetColor(newColor);
    // The rim's own alpha of 0.55 is replaced by 1. For black paint the rim comes out as 0.75 grey
    // and the spray below as 0.45 grey.
    if (rimRenderer) rimRenderer->material().SetColor(drop_colors::Rim(newColor).WithAlpha(1));
    for (const auto& system : particles) {
        if (system) system->startColor = drop_colors::Spray(newColor);
    }
}

void PaintDropViewManager::ChangeViewOnCanvasFlight() {
    if (paintDropView) paintDropView->SetLocalScale({1, 1, 2});
}

// ---- TrailColor

void TrailColor::SetUpTrailColor() {
    if (paintDrop) dropColor = paintDrop->dropColor;
    tr = GetComponent<engine::TrailRenderer>();
    if (!tr) return;
    // A new material for this trail, so others that shared the old one are unaffected.
    tr->sharedMaterial =
        std::make_shared<engine::Material>(std::string(engine::Material::kSpriteShader));
    // One colour along the whole trail, with opacity falling from 1 to 0.25.
    tr->colorGradient.SetKeys({{dropColor, 0}, {dropColor, 1}}, {{1.0f, 0}, {0.25f, 1}});
}

// ---- PaintDrop

void PaintDrop::Start() {
    // Holds the start time until the drop is batted, when it becomes the time since then.
    time = static_cast<float>(engine().time().time);
    splashEfect = GetComponent<engine::ParticleSystem>();
}

void PaintDrop::SetupPaintDrop(float spawnPosition, int id, float animationTime) {
    paintId = id;
    // Has to precede SetupPath, which builds the tween id from the name: "Drop" with id 7 gives
    // "PaintMoveAnimationDrop7".
    gameObject().SetName(gameObject().name() + std::to_string(id));
    movingLogic->SetupPath(spawnPosition, animationTime);
    destination = pathManager->GetPathToPointOnCanvas();
    movingLogic->targetPointOnCanvasPosition = destination;
    // Stores the drop's canvas spot, which SetupDropColor then samples; the colour must therefore
    // come last.
    movingLogic->GetPathToCanvas(destination);
    SetupDropColor();
}

void PaintDrop::SetupDropColor() {
    dropColor = paintOnCanvas->GetColorFromPixel(movingLogic->targetBlobPosition);
    if (paintDropViewManager) paintDropViewManager->ChangePaintDropColor(dropColor);
    TrailColor();
}

void PaintDrop::TrailColor() {
    if (trailColor) trailColor->SetUpTrailColor();
}

void PaintDrop::OnPaintDropStartFlightToCanvas() {
    // Turns a start time into a duration, 13.5 − 12 = 1.5 s, so it holds for one call per drop.
    time = static_cast<float>(engine().time().time) - time;
    CreatSplash(3, 0.5f);
    ChangeBallShapeOnCanvasFlight();
    DisableTrail();
}

void PaintDrop::ChangeBallShapeOnCanvasFlight() {
    if (paintDropViewManager) paintDropViewManager->ChangeViewOnCanvasFlight();
}

void PaintDrop::DisableTrail() {
    if (trailRenderer) trailRenderer->SetEnabled(false);
    if (particle) particle->emissionEnabled = true;
    if (trailMask) trailMask->SetActive(true);
}

void PaintDrop::CreatSplash(float zCorrection, float yCorrection) {
    if (!splash.build) return;
    const Vector3 at = transform().position();
    engine::GameObject& burst = engine().Instantiate(splash);
    burst.transform().SetPosition({at.x, at.y + yCorrection, at.z + zCorrection});
    if (auto* system = burst.GetComponentInChildren<engine::ParticleSystem>(true)) {
        system->startColor = drop_colors::Spray(dropColor);
    }
}

// Looks for the view manager on this very object and follows it to the movement. If a link is
// absent the answer is false, and the object splashes like any other.
bool IsBattedDrop(const engine::GameObject& object) {
    const auto* view = object.GetComponent<PaintDropViewManager>();
    return view != nullptr && view->paintDrop && view->paintDrop->movingLogic &&
           view->paintDrop->movingLogic->flyingToCanvas();
}
