/*
 * Turns drops that get past the player into paint over the screen and, in a later life, into
 * death. A trigger on SplashLeft or SplashRight calls SplashManager, which first works out from
 * the overlays already active what else to bring in, then shows the side that was hit. The
 * overlays' active states record the progress, and lostGame, set by the Restart calls, picks the
 * rules that apply. SplashSpawner works apart from this: it sprays short-lived particles when
 * PathManager reports a table or paddle hit.
 */
#include "gameplay/canvas/splash_manager.h"

#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/paddle/paddle_contacts.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/log.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace {

constexpr float kDeathDelay = 0.1f;
// Reduced flash: a miss's paint grows to three fifths of its size and half its opacity.
constexpr float kReducedScale = 0.6f;
constexpr float kReducedAlpha = 0.45f;

}  // namespace

bool SplashManager::Showing(const engine::Ref<engine::GameObject>& overlay) {
    return overlay && overlay->activeSelf();
}

void SplashManager::Start() {
    gameStateManager = engine().FindObjectOfType<Kivomar::Framework::GameStateManager>(true);
}

void SplashManager::Show(engine::GameObject& overlay) {
    overlay.SetActive(true);
    // Reduced flash: the paint covers a smaller part of the screen, half as opaque.
    const bool reduced = player_settings::ReducedFlash();
    if (auto* image = overlay.GetComponent<engine::ui::Image>(); image != nullptr && reduced) {
        engine::Color colour = image->color;
        // A cap, not a factor: an overlay already fainter than 0.45 keeps its own alpha. The
        // lowered value stays on the image, since neither Show nor Hide raises it again.
        colour.a = std::min(colour.a, kReducedAlpha);
        image->color = colour;
    }
    // With reduced flash the target is 0.7 × 0.6 = 0.42, otherwise 0.7.
    const float shown = reduced ? kShownScale * kReducedScale : kShownScale;
    engine()
        .GetSubsystem<engine::tween::TweenManager>()
        .Scale(overlay.transform(), shown, kShowTime)
        .SetUpdate(true);
}

void SplashManager::Hide(engine::GameObject& overlay) {
    overlay.SetActive(false);
    // The small target scale lets the next Show grow the paint again instead of starting at full
    // size.
    engine().GetSubsystem<engine::tween::TweenManager>().Scale(overlay.transform(), kHiddenScale,
                                                               kHideTime);
}

void SplashManager::ScalLeftSplash() {
    if (!splashLeft) return;
    // The check must come before Show: it reads whether this side was already active, and showing
    // the side first would make every hit look like a repeat.
    CheckAndSetupNextSplash(*splashLeft);
    Show(*splashLeft);
}

void SplashManager::ScalRightSplash() {
    if (!splashRight) return;
    engine::Log(splashRight->name());
    CheckAndSetupNextSplash(*splashRight);
    Show(*splashRight);
}

void SplashManager::ScalCentalOnRevive() {
    if (!splashInReviveScen) return;
    splashInReviveScen->SetActive(true);
    engine()
        .GetSubsystem<engine::tween::TweenManager>()
        .Scale(splashInReviveScen->transform(), kReviveScale, kShowTime)
        .SetUpdate(true);
}

// Decides what a hit adds beyond its own side, from the state before that hit. A first hit on a
// side finds it inactive and adds nothing here.
void SplashManager::CheckAndSetupNextSplash(engine::GameObject& splashObject) {
    const bool objectShowing = splashObject.activeSelf();
    // First life: with left hit three times, the first shows left, the second finds it active and
    // brings in right, and the third finds both active and raises the splash for the continue
    // screen.
    if (!lostGame) {
        if (Showing(splashLeft) && Showing(splashRight)) ScalCentalOnRevive();
        if (!objectShowing || Showing(splashCenter)) return;
        if (!Showing(splashLeft) && splashLeft) Show(*splashLeft);
        if (!Showing(splashRight) && splashRight) Show(*splashRight);
        return;
    }
    // Life after a restart: with left hit three times, the first shows left, the second brings in
    // the centre, and the third finds the centre active, brings in right and so completes the set.
    if (objectShowing && Showing(splashCenter)) {
        if (!Showing(splashLeft) && splashLeft) Show(*splashLeft);
        if (!Showing(splashRight) && splashRight) Show(*splashRight);
    }
    if (objectShowing && !Showing(splashCenter) && splashCenter) Show(*splashCenter);
    // Tested last, so overlays activated just above count at once. The short delay lets the final
    // paint appear before the game state changes.
    if (Showing(splashLeft) && Showing(splashRight) && Showing(splashCenter)) {
        Invoke("DelayOnLose", kDeathDelay, [this] { DelayOnLose(); });
    }
}

void SplashManager::DelayOnLose() {
    checkSplashes = 0;
    if (gameStateManager) gameStateManager->GameDie();
}

// Either side's restart also clears the centre and switches to the rules of the later life, so
// calling just one of them is enough for that switch.
void SplashManager::RestartScalLeftSplash() {
    if (splashLeft) Hide(*splashLeft);
    countLeft = countRight = countCentral = 0;
    RestartScalCentralSplash();
}

void SplashManager::RestartScalRightSplash() {
    if (splashRight) Hide(*splashRight);
    countLeft = countRight = countCentral = 0;
    RestartScalCentralSplash();
}

void SplashManager::RestartScalCentralSplash() {
    if (splashCenter) Hide(*splashCenter);
    if (splashInReviveScen) {
        splashInReviveScen->SetActive(false);
        // Back to zero scale directly, without a tween, so ScalCentalOnRevive grows it from
        // nothing.
        splashInReviveScen->transform().SetLocalScale({0, 0, 0});
    }
    lostGame = true;
}

void SplashSpawner::Awake() {
    pathManager = engine().FindObjectOfType<PathManager>(true);
    if (!pathManager) return;
    pathManager->hitTable.Subscribe(*this, [this](float x) { OnHitTable(x); });
    pathManager->hitPaddle.Subscribe(*this, [this](float x) { OnHitPaddle(x); });
}

// Relies on the drop writing its colour to eventDropColor just before it reports the hit.
void SplashSpawner::WearDropColor(engine::GameObject& spray) const {
    if (!pathManager) return;
    if (auto* system = spray.GetComponentInChildren<engine::ParticleSystem>(true))
        system->startColor = pathManager->eventDropColor;
}

void SplashSpawner::OnHitTable(float x) {
    if (!splashVFX.build) return;
    engine::GameObject& copy = engine().Instantiate(splashVFX);
    copy.transform().SetPosition({x, splashVFXPosition.y, splashVFXPosition.z});
    WearDropColor(copy);
    engine().Destroy(copy, kLifetime);
}

void SplashSpawner::OnHitPaddle(float x) {
    if (!paddleSplashVFX.build) return;
    // The paddle is looked up at the first hit that needs it and then kept. If none is found, the
    // origin stands in and the spray appears at (x, 0.8, 0.4).
    if (!paddleInGame) {
        if (auto* skin = engine().FindObjectOfType<PaddleInGameSkin>(true))
            paddleInGame = skin->transform();
    }
    const engine::Vector3 paddle =
        paddleInGame ? paddleInGame->position() : engine::Vector3{0, 0, 0};
    engine::GameObject& copy = engine().Instantiate(paddleSplashVFX);
    copy.transform().SetPosition({x, paddle.y + 0.8f, paddle.z + 0.4f});
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    WearDropColor(copy);
    engine().Destroy(copy, kLifetime);
}

void SplashLeft::OnTriggerEnter(engine::Collider& other) {
    // A drop already flying to the canvas may cross this volume without counting as a miss.
    if (left && !IsBattedDrop(other.gameObject())) left->ScalLeftSplash();
}

void SplashRight::OnTriggerEnter(engine::Collider& other) {
    if (right && !IsBattedDrop(other.gameObject())) right->ScalRightSplash();
}
