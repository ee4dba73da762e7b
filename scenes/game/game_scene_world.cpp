// The world half of the game scene: the set, flight anchors, drop template, paddle, volumes,
// canvas and camera rig. Numbers come from game_scene_layout.h.

#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/content_reader.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/ending/painting_animation_controler.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/paddle/paddle_contacts.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/paddle/paddle_keys.h"
#include "gameplay/paddle/strike_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/stage/camera_aspect_framing.h"
#include "gameplay/stage/camera_menager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/sdk/remote_config.h"
#include "progression/skins/paddle_skin_controller.h"
#include "scenes/game/game_scene_layout.h"
#include "scenes/game/game_scene_look.h"
#include "scenes/game/game_scene_parts.h"
#include "scenes/skins/paddle_skins.h"

#include <cmath>

namespace game_scene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;
namespace anim = engine::anim;

namespace {

constexpr Color kFrameColor{0.34f, 0.24f, 0.16f, 1};
// Drops are wet paint: glossy.
constexpr float kPaintSmoothness = 0.85f;

engine::BoxCollider& Volume(GameObject& object, Vector3 size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return box;
}

// A one-shot burst of particles that removes itself: droplets of every size, thrown at varied
// speeds, falling as paint does. Their colour is set by whoever makes the copy (the drop's, or
// that of the drop that raised the event).
struct BurstShape {
    int count;
    float speed, size;
    float spreadAngle = 180;  // around up
    float gravity = 0.8f;
    float lifetime = 0.5f;
};

engine::Prefab Burst(const char* name, BurstShape shape) {
    return {name, [shape](GameObject& root) {
                auto& system = root.AddComponent<engine::ParticleSystem>();
                system.loop = false;
                system.duration = 0.1f;
                system.rateOverTime = 0;
                system.bursts = {{0, shape.count}};
                system.startLifetime = shape.lifetime;
                system.startSpeed = shape.speed;
                system.startSpeedRandomness = 0.6f;
                system.startSize = shape.size;
                system.startSizeRandomness = 0.65f;
                system.spreadAngle = shape.spreadAngle;
                system.gravityModifier = shape.gravity;
                system.destroyOnFinish = true;
            }};
}

void BuildDrop(GameObject& root) {
    root.SetTag("paint");
    auto& drop = root.AddComponent<PaintDrop>();
    auto& moving = root.AddComponent<MoveToDestinationBasedOnPath>();
    auto& view = root.AddComponent<PaintDropViewManager>();
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.time = 0.16f;  // a short streak: the drop stays a blob, not a comet
    trail.startWidth = layout::kDropBodyDiameter * 0.8f;
    trail.endWidth = 0;
    auto& trailColor = root.AddComponent<TrailColor>();
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.isTrigger = true;
    collider.radius = layout::kDropColliderRadius;
    root.AddComponent<engine::Rigidbody>().isKinematic = true;

    // The view is scaled for the canvas flight (stretched along it); the blob inside keeps the
    // body's size.
    GameObject& body = root.CreateChild("Body");
    GameObject& blob = Solid(body, "Blob", PrimitiveType::Sphere, {0, 0, 0},
                             Vector3{layout::kDropBodyDiameter}, Color::White());
    blob.GetComponent<engine::MeshRenderer>()->material().smoothness = kPaintSmoothness;
    // Just behind the blob, a little larger and lit in a light shade of its paint: a bright rim
    // around a drop of the darkest paint against the dark wall.
    GameObject& rim =
        Solid(body, "Rim", PrimitiveType::Sphere, {0, 0, layout::kDropBodyDiameter * 0.3f},
              Vector3{layout::kDropBodyDiameter * 1.16f}, Color::White());
    rim.GetComponent<engine::MeshRenderer>()->material().unlit = true;
    auto& shadow = root.AddComponent<engine::BlobShadow>();
    shadow.size = Vector2{layout::kDropBodyDiameter * 1.3f};
    shadow.opacity = 0.5f;
    shadow.groundHeight = layout::kTableTop;
    shadow.fadeHeight = 5;
    GameObject& particles = root.CreateChild("Particles");
    auto& system = particles.AddComponent<engine::ParticleSystem>();
    system.emissionEnabled = false;
    system.rateOverTime = 40;
    system.startLifetime = 0.35f;
    system.startSpeed = 0.6f;
    system.startSize = 0.12f;
    system.startSizeRandomness = 0.6f;
    system.gravityModifier = 0.4f;
    GameObject& mask = Solid(root, "TrailMask", PrimitiveType::Sphere, {0, 0, 0.2f},
                             Vector3{layout::kDropBodyDiameter * 0.6f}, Color::White());
    mask.SetActive(false);

    drop.movingLogic = moving;
    drop.paintDropViewManager = view;
    drop.trailRenderer = trail;
    drop.particle = system;
    drop.trailMask = mask;
    drop.trailColor = trailColor;
    drop.splash = Burst("PaintBurst", {.count = 36, .speed = 4.5f, .size = 0.34f});
    view.paintDropView = body.transform();
    view.objRenderer = blob.GetComponent<engine::MeshRenderer>();
    view.rimRenderer = rim.GetComponent<engine::MeshRenderer>();
    view.paintDrop = drop;
    view.particles = {engine::Ref<engine::ParticleSystem>(system)};
    trailColor.paintDrop = drop;
}

std::shared_ptr<anim::AnimatorController> PaddlePose() {
    auto clip = std::make_shared<anim::AnimationClip>(PaddleController::kPoseState, 1.0f);
    clip->AddTransformCurve(
        "Paddle", anim::TransformChannel::LocalPosition,
        {{0, {layout::kLane0AtPaddle, 0, 0}}, {1, {layout::kLane11AtPaddle, 0, 0}}},
        anim::Tangents::Linear);
    // A slight tilt toward the side the paddle swings to.
    clip->AddTransformCurve("Paddle", anim::TransformChannel::LocalEulerAngles,
                            {{0, {0, 0, 8}}, {1, {0, 0, -8}}}, anim::Tangents::Linear);
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState(PaddleController::kPoseState, clip);
    return controller;
}

// The strikes' state names, which the strike volume plays.
const std::vector<std::string> kStrikeStates{"Strike", "Strike2"};

// At rest in StrikeController's state; two strikes, a punch forward and a flick, end back at
// rest through the controller's handler at their last frame.
std::shared_ptr<anim::AnimatorController> StrikeAnimations() {
    const Vector3 rest{1, 1, 1};  // the skin holder; the skin's parts carry their sizes
    auto punch = std::make_shared<anim::AnimationClip>(kStrikeStates[0], 0.2f);
    punch->AddTransformCurve("", anim::TransformChannel::LocalScale,
                             {{0, rest}, {0.08f, rest * 1.3f}, {0.2f, rest}});
    auto flick = std::make_shared<anim::AnimationClip>(kStrikeStates[1], 0.2f);
    flick->AddTransformCurve("", anim::TransformChannel::LocalEulerAngles,
                             {{0, {0, 0, 0}}, {0.08f, {-25, 0, 0}}, {0.2f, {0, 0, 0}}});
    for (const auto& strike : {punch, flick})
        strike->AddEvent(0.2f, "AnimationFinished");
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState(StrikeController::kShotState, nullptr)
        .AddState(kStrikeStates[0], punch)
        .AddState(kStrikeStates[1], flick);
    return controller;
}

void BuildPaddle(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring) {
    GameObject& rig = scene.CreateGameObject("PaddleRig");
    rig.transform().SetPosition(layout::kPaddleRig);
    auto& animator = rig.AddComponent<anim::Animator>();
    animator.SetController(PaddlePose());
    // Placed where its pose at time 0.5 puts it, so it stands right before the first sample.
    const float middle = (layout::kLane0AtPaddle + layout::kLane11AtPaddle) / 2;
    GameObject& paddle = rig.CreateChild("Paddle");
    paddle.transform().SetLocalPosition({middle, 0, 0});
    auto& controller = paddle.AddComponent<PaddleController>();
    controller.animator = animator;
    controller.min = layout::kPaddleMin;
    controller.max = layout::kPaddleMax;
    controller.paddleSpeed = layout::kPaddleSpeed;
    auto& keys = paddle.AddComponent<PaddleKeys>();
    keys.paddle = controller;
    keys.tutManager = wiring.tutManager;
    // The skin is what is seen; the strike animations swing it, not the pose. Its model is put
    // on at scene start in the current paddle skin's colours.
    GameObject& skin = paddle.CreateChild("PaddleInGameSkin");
    skin.AddComponent<PaddleInGameSkin>();
    auto& dresser = skin.AddComponent<PaddleSkinController>();
    dresser.skinsData = paddle_skins::Skins(scene.engine(), content.assetsFolder);
    dresser.paddleTransform = skin.transform();
    auto& strikes = skin.AddComponent<anim::Animator>();
    strikes.SetController(StrikeAnimations());
    auto& strikeEnd = skin.AddComponent<StrikeController>();
    strikeEnd.anim = strikes;
    strikes.BindEvent("AnimationFinished", [end = engine::Ref<StrikeController>(strikeEnd)] {
        if (end) end->AnimationFinished();
    });
    wiring.paddle = &controller;
    wiring.strikeAnimator = &strikes;

    // The volumes ride a follower that trails the visible paddle by one short tween.
    GameObject& follower = scene.CreateGameObject("PaddleColiders");
    follower.transform().SetPosition(layout::kPaddleRig + engine::Vector3{middle, 0, 0});
    follower.AddComponent<PaddleColiders>().target = paddle.transform();
    follower.AddComponent<engine::Rigidbody>().isKinematic = true;
    GameObject& hit = follower.CreateChild("GetPaletteColision");
    hit.transform().SetLocalPosition(layout::kHitVolumeCentre - layout::kPaddleRig);
    Volume(hit, layout::kHitVolumeSize);
    auto& hitVolume = hit.AddComponent<GetPaletteColision>();
    hitVolume.pathManager = wiring.pathManager;
    GameObject& strike = follower.CreateChild("Sensor");
    strike.transform().SetLocalPosition(layout::kStrikeVolumeCentre - layout::kPaddleRig);
    Volume(strike, layout::kStrikeVolumeSize);
    auto& sensor = strike.AddComponent<Sensor>();
    sensor.shotAnimationControler = *wiring.strikeAnimator;
    sensor.stringShotAnimations = kStrikeStates;
}

void BuildMissVolumes(engine::Scene& scene, Wiring& wiring) {
    GameObject& catcher = scene.CreateGameObject("MissShotCather");
    catcher.transform().SetPosition(layout::kMissCatcherCentre);
    Volume(catcher, layout::kMissCatcherSize);
    auto& miss = catcher.AddComponent<MissShotCather>();
    miss.gameStateManager = wiring.gameStateManager;
    wiring.missShotCather = &miss;

    GameObject& left = scene.CreateGameObject("SplashLeft");
    left.transform().SetPosition(layout::kLeftVolumeCentre);
    Volume(left, layout::kLeftVolumeSize);
    wiring.splashLeft = &left.AddComponent<SplashLeft>();
    GameObject& right = scene.CreateGameObject("SplashRight");
    right.transform().SetPosition(layout::kRightVolumeCentre);
    Volume(right, layout::kRightVolumeSize);
    wiring.splashRight = &right.AddComponent<SplashRight>();
}

void BuildCanvas(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring) {
    GameObject& canvas = scene.CreateGameObject("PaintCanvas");
    canvas.transform().SetPosition(layout::kCanvasCentre);
    // Plain: its face lies under the painting, and only a thin border of it shows.
    Solid(canvas, "Frame", PrimitiveType::Cube, {0, 0, 0.15f},
          {PaintOnCanvas::kCanvasWidth + 0.5f, PaintOnCanvas::kCanvasHeight + 0.5f, 0.2f},
          kFrameColor);
    // The easel holds it up, so the painting does not float.
    BuildEasel(canvas, content.look);
    const float pixelsPerUnit =
        static_cast<float>(content.paintingWidth) / PaintOnCanvas::kCanvasWidth;
    // Sprites keep square pixels; the canvas's height is fitted by scale.
    const float heightScale =
        PaintOnCanvas::kCanvasHeight * pixelsPerUnit / static_cast<float>(content.paintingHeight);
    GameObject& painting = canvas.CreateChild("Painting");
    painting.transform().SetLocalScale({1, heightScale, 1});
    auto& paintingRenderer = painting.AddComponent<engine::SpriteRenderer>();
    GameObject& cover = canvas.CreateChild("Cover");
    cover.transform().SetLocalPosition({0, 0, -0.02f});
    cover.transform().SetLocalScale({1, heightScale, 1});
    auto& coverRenderer = cover.AddComponent<engine::SpriteRenderer>();
    coverRenderer.sortingOrder = 1;
    auto coverTexture = std::make_shared<engine::Texture2D>(
        content.paintingWidth, content.paintingHeight, engine::Color32{255, 255, 255, 255});
    coverTexture->name = "Cover";
    // It goes up again with every splash: rebuilding its mipmaps each time would cost more than
    // the softer edges they give a canvas seen at half its pixel size or larger.
    coverTexture->mipmaps = false;
    coverRenderer.sprite = engine::Sprite::Create(coverTexture, pixelsPerUnit);
    for (const auto& sprite : content.paintings)
        sprite->pixelsPerUnit = pixelsPerUnit;

    auto& painter = canvas.AddComponent<PaintOnCanvas>();
    painter.rawImage = coverRenderer;
    painter.imageSource = paintingRenderer;
    painter.coverTexture = coverTexture;
    painter.allPaintTextures = content.paintings;
    painter.paintingLoader = content.paintingLoader;
    painter.splashTexturesSmaller = content.splashShapes;
    wiring.paintOnCanvas = &painter;

    // The ending pulses the painting while the camera flies to it.
    auto pulse = std::make_shared<anim::AnimationClip>("EndAnimation", 2.0f);
    pulse->AddTransformCurve("", anim::TransformChannel::LocalScale,
                             {{0, {1, 1, 1}}, {1, {1.04f, 1.04f, 1}}, {2, {1, 1, 1}}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("Idle", nullptr).AddState("EndAnimation", pulse);
    controller->AddParameter("StartEndAnimation", anim::ParameterType::Bool);
    controller->AddParameter("RestartEndAnimation", anim::ParameterType::Bool);
    controller->AddTransition(
        {.from = "Idle", .to = "EndAnimation", .conditions = {{.parameter = "StartEndAnimation"}}});
    controller->AddTransition(
        {.from = "EndAnimation",
         .to = "Idle",
         .conditions = {{.parameter = "StartEndAnimation", .mode = anim::ConditionMode::IfNot},
                        {.parameter = "RestartEndAnimation", .mode = anim::ConditionMode::IfNot}}});
    auto& animator = canvas.AddComponent<anim::Animator>();
    animator.SetController(controller);
    auto& ending = canvas.AddComponent<PaintingAnimationControler>();
    ending.EndAnimation = animator;
    wiring.endingAnimation = &ending;
}

// The camera framed for the window's shape: as laid out from a 1.1 aspect up (lanes 0 and 11
// within 85% of the width there); on a 9:16 portrait screen lifted 6.5 and tilted 20 degrees
// further down with a 53.5 degree view, which puts the canvas's top a tenth below the top edge,
// the paddle a tenth above the bottom one, both lane ends within 80% of the width and the
// table's front edge out of view.
void FrameForWindowShape(GameObject& framing, engine::Camera& camera, anim::Animator& flight) {
    camera.framedByScene = true;
    auto& shape = framing.AddComponent<CameraAspectFraming>();
    shape.camera = camera;
    shape.flight = flight;
    shape.cameraRest = layout::kCameraPosition;
    shape.wide = {.aspect = 1.1f, .fieldOfView = layout::kCameraFieldOfView};
    shape.upright = {.aspect = 9.0f / 16, .lift = 6.5f, .tilt = 20, .fieldOfView = 53.5f};
}

void BuildCamera(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring) {
    GameObject& framing = scene.CreateGameObject("CameraFraming");
    // The pivot's ending animation carries the camera up the table to face the painting.
    GameObject& pivot = framing.CreateChild("EndingCameraPivot");
    auto flight = std::make_shared<anim::AnimationClip>("EndingCameraAnimation", 2.0f);
    flight->AddTransformCurve("", anim::TransformChannel::LocalPosition,
                              {{0, {0, 0, 0}}, {2, {0, 2.5f, 17}}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("Idle", nullptr).AddState("EndingCameraAnimation", flight);
    auto& pivotAnimator = pivot.AddComponent<anim::Animator>();
    // The ending freezes the run (time scale 0) before the flight starts.
    pivotAnimator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;
    pivotAnimator.SetController(controller);
    auto& ending = pivot.AddComponent<EndingCameraPivorController>();
    ending.animator = pivotAnimator;
    wiring.endingCamera = &ending;

    GameObject& cameraObject = pivot.CreateChild("CameraMenager");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition(layout::kCameraPosition);
    cameraObject.transform().SetLocalEulerAngles({layout::kCameraPitch, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.04f, 0.04f, 0.05f, 1};  // beyond the studio's walls
    camera.fieldOfView = layout::kCameraFieldOfView;
    wiring.cameraMenager = &cameraObject.AddComponent<CameraMenager>();
    wiring.cameraMenager->min = -3;
    wiring.cameraMenager->max = 3;
    // The scene setting, or else the remote configuration's value.
    wiring.cameraMenager->cameraFollowPaddle =
        !content.cameraFollowPaddle.empty()
            ? content.cameraFollowPaddle
            : engine::sdk::RemoteConfig::GetString("Camera_follow_paddle");
    FrameForWindowShape(framing, camera, pivotAnimator);
}

}  // namespace

GameObject& Solid(GameObject& parent, const char* name, PrimitiveType mesh, Vector3 position,
                  Vector3 scale, Color color) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<engine::MeshFilter>().mesh = mesh;
    object.AddComponent<engine::MeshRenderer>().material().SetColor(color);
    return object;
}

void BuildWorld(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring) {
    BuildSet(scene, content.look);

    GameObject& flight = scene.CreateGameObject("PathManager");
    auto& paths = flight.AddComponent<PathManager>();
    GameObject& spawnPoint = flight.CreateChild("startingSpawnPoint");
    spawnPoint.transform().SetPosition(layout::kStartingSpawnPoint);
    GameObject& endPoint = flight.CreateChild("endMovePoint");
    endPoint.transform().SetPosition(layout::kEndMovePoint);
    paths.startingSpawnPoint = spawnPoint.transform();
    paths.endMovePoint = endPoint.transform();
    wiring.pathManager = &paths;

    BuildCanvas(scene, content, wiring);
    paths.paintOnCanvasTest = wiring.paintOnCanvas;

    GameObject& spawnerObject = scene.CreateGameObject("PaintingDropsSpawner");
    GameObject& dropsParent = scene.CreateGameObject("PaintDrops");
    dropsParent.transform().SetPosition(layout::kStartingSpawnPoint);
    auto& spawner = spawnerObject.AddComponent<PaintingDropsSpawner>();
    spawner.pathManager = paths;
    spawner.paintDrop = {"PaintDrop", BuildDrop};
    spawner.paintDropsParent = dropsParent.transform();
    spawner.paintOnCanvas = wiring.paintOnCanvas;
    wiring.spawner = &spawner;

    auto& splashes = spawnerObject.AddComponent<SplashSpawner>();
    // Low fans of paint off the table and out past the paddle, in the drop's colour.
    splashes.splashVFX = Burst("TableSplash", {.count = 14,
                                               .speed = 2.2f,
                                               .size = 0.18f,
                                               .spreadAngle = 65,
                                               .gravity = 1.5f,
                                               .lifetime = 0.45f});
    splashes.splashVFXPosition = {0, layout::kTableTop + 0.02f,
                                  0.4f * layout::kStartingSpawnPoint.z};
    splashes.paddleSplashVFX = Burst("PaddleSplash", {.count = 18, .speed = 2.6f, .size = 0.2f});

    BuildPaddle(scene, content, wiring);
    BuildMissVolumes(scene, wiring);
    BuildCamera(scene, content, wiring);
    wiring.endingAnimation->pivtorCamera = wiring.endingCamera;
    BuildSoundEffects(scene, content.look);
}

}  // namespace game_scene
