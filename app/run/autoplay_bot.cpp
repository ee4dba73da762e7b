#include "app/run/autoplay_bot.h"

#include "app/cli/bad_value.h"

#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "scenes/game/game_scene_layout.h"

#include <charconv>
#include <limits>
#include <set>

using Kivomar::Framework::GameStateManager;

namespace {

constexpr float kTypicalFlight = 2.3f;     // from the launch, until a drop has bounced
constexpr float kLaunchReach = 1.35f;      // arrival x over the launch x
constexpr float kAfterBounceReach = 0.9f;  // arrival x over bounce x
constexpr float kReachMargin = 0.5f;       // beyond the outer lanes nothing can be batted
constexpr float kDodgeLanes = 3;           // how far the paddle steps aside to let one pass
constexpr float kAtTheLine = 0.001f;       // legs end exactly on their points

}  // namespace

engine::Result<AutoplayMode> AutoplayMode::Parse(const std::string& text) {
    if (text == "perfect") return AutoplayMode{Kind::Perfect, 0};
    if (text == "miss") return AutoplayMode{Kind::Miss, 0};
    const std::string prefix = "sloppy:";
    if (text.rfind(prefix, 0) == 0) {
        const std::string share = text.substr(prefix.size());
        float value = -1;
        const auto [end, error] = std::from_chars(share.data(), share.data() + share.size(), value);
        if (error == std::errc() && end == share.data() + share.size() && value >= 0 &&
            value <= 1) {
            return AutoplayMode{Kind::Sloppy, value};
        }
    }
    return engine::Error{
        cli::BadValue("--autoplay", text, "expected perfect, miss or sloppy:P with P from 0 to 1")};
}

// After the frame's tweens, so it sees the positions this frame draws.
// On the game's scaled time, as the drops fly: a paused run's drops stand still, and so do the
// moments the bot expects them.
void AutoplayBot::LateUpdate() {
    const double now = time().time;
    Observe(now);
    if (GameStateManager::die || GameStateManager::finish) return;
    if (HintWaiting()) {
        // A life starts with a fresh press; lift the finger first if it is still down.
        if (pressed_) {
            Release();
        } else {
            Press();
        }
        return;
    }
    if (!pressed_ || mode.kind == AutoplayMode::Kind::Miss) return;
    MoveFingerTo(TargetX());
}

void AutoplayBot::OnDisable() {
    if (pressed_) Release();
}

bool AutoplayBot::HintWaiting() const {
    if (loadingCanvas && loadingCanvas->activeInHierarchy()) return false;
    return tutManager && tutManager->adShowed && tutManager->tutCanvas &&
           tutManager->tutCanvas->activeInHierarchy();
}

void AutoplayBot::Observe(double now) {
    if (!drops) return;
    std::set<std::string> present;
    engine::GameObject& parent = drops->gameObject();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& drop = parent.child(i);
        if (!drop.activeInHierarchy()) continue;
        present.insert(drop.name());
        const engine::Vector3 position = drop.transform().position();
        auto [entry, added] = seen_.try_emplace(drop.name());
        Seen& seen = entry->second;
        if (added) {
            // Launched at a physics step of this frame, on average half a frame ago.
            seen.arrival = now - time().deltaTime / 2 + kTypicalFlight;
            seen.arrivalX = feel.paddleLine.x + kLaunchReach * (position.x - feel.paddleLine.x);
            seen.letPass = mode.kind == AutoplayMode::Kind::Sloppy &&
                           random_.NextRange(0.0f, 1.0f) < mode.passShare;
        } else {
            See(seen, position, now);
        }
        seen.last = position;
        seen.lastAt = now;
    }
    std::erase_if(seen_, [&present](const auto& entry) { return !present.contains(entry.first); });
}

void AutoplayBot::See(Seen& seen, engine::Vector3 position, double now) const {
    if (seen.bounced) {
        if (position.z > seen.last.z) seen.batted = true;  // flying back up the table
        // Its moment has come, on the line or batted just before it (which shows a frame later).
        if (position.z <= feel.paddleLine.z + kAtTheLine || now >= seen.arrival) {
            seen.arrived = true;
        }
        return;
    }
    const float rise = position.y - seen.last.y;
    if (rise < 0) seen.falling = true;
    if (!seen.falling || rise <= 0) return;
    // The lowest point was the last frame's: the bounce, where the drop rested for that frame.
    // From there it flies straight to the line at an even speed, so two sightings give the
    // moment it arrives.
    seen.bounced = true;
    const double speed = (position.z - seen.last.z) / (now - seen.lastAt);
    if (speed < 0) seen.arrival = seen.lastAt + (feel.paddleLine.z - seen.last.z) / speed;
    seen.arrivalX = feel.paddleLine.x + kAfterBounceReach * (seen.last.x - feel.paddleLine.x);
}

// A drop due by now is tested before a touch given now could move the paddle's volumes: the
// paddle goes on to the next one.
float AutoplayBot::TargetX() const {
    const Seen* next = nullptr;
    for (const auto& [name, seen] : seen_) {
        if (seen.batted || seen.arrived) continue;
        if (seen.arrivalX < feel.xAtPoseStart - kReachMargin ||
            seen.arrivalX > feel.xAtPoseEnd + kReachMargin) {
            continue;
        }
        if (next == nullptr || seen.arrival < next->arrival) next = &seen;
    }
    const float lane = (feel.xAtPoseEnd - feel.xAtPoseStart) / 11;
    if (next == nullptr) return paddle ? paddle->position().x : 0.0f;
    if (!next->letPass) return next->arrivalX;
    const float centre = (feel.xAtPoseStart + feel.xAtPoseEnd) / 2;
    return next->arrivalX + (next->arrivalX < centre ? kDodgeLanes : -kDodgeLanes) * lane;
}

void AutoplayBot::Press() {
    const engine::Screen& screen = engine().screen();
    pressX_ = static_cast<float>(screen.width) / 2;
    fingerX_ = pressX_;
    const float x = paddle ? paddle->position().x : 0.0f;
    pressPoseTime_ = (x - feel.xAtPoseStart) / (feel.xAtPoseEnd - feel.xAtPoseStart);
    engine::InputEvent event{engine::InputEvent::Type::PointerDown};
    event.position = {pressX_, static_cast<float>(screen.height) / 2};
    engine().input().Push(event);
    pressed_ = true;
}

void AutoplayBot::Release() {
    engine::InputEvent event{engine::InputEvent::Type::PointerUp};
    event.position = {fingerX_, static_cast<float>(engine().screen().height) / 2};
    engine().input().Push(event);
    pressed_ = false;
}

void AutoplayBot::MoveFingerTo(float paddleX) {
    const float width = static_cast<float>(engine().screen().width);
    const float poseTime = (paddleX - feel.xAtPoseStart) / (feel.xAtPoseEnd - feel.xAtPoseStart);
    const float finger = pressX_ + (poseTime - pressPoseTime_) * width / feel.paddleSpeed;
    if (std::abs(finger - fingerX_) < 0.25f) return;
    fingerX_ = finger;
    engine::InputEvent event{engine::InputEvent::Type::PointerMove};
    event.position = {finger, static_cast<float>(engine().screen().height) / 2};
    engine().input().Push(event);
}

AutoplayBot& SeatAutoplayBot(engine::GameObject& seat,
                             Kivomar::Framework::GameStateManager& controller, AutoplayMode mode,
                             std::uint64_t seed) {
    engine::Engine& engine = controller.engine();
    auto& bot = seat.AddComponent<AutoplayBot>(seed);
    bot.mode = mode;
    bot.feel = {layout::kLane0AtPaddle, layout::kLane11AtPaddle, layout::kPaddleSpeed,
                layout::kEndMovePoint};
    if (auto* spawner = engine.FindObjectOfType<PaintingDropsSpawner>(true))
        bot.drops = spawner->paintDropsParent;
    if (auto* paddle = engine.FindObjectOfType<PaddleController>(true))
        bot.paddle = paddle->transform();
    bot.tutManager = engine.FindObjectOfType<TutManager>(true);
    bot.gameStateManager = controller;
    bot.loadingCanvas = controller.loadingCanvas;
    return bot;
}
