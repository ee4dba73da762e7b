#include "app/run/autoplay_bot.h"

#include "app/cli/bad_value.h"

#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/paddle/paddle_keys.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "scenes/game/game_scene_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

using Kivomar::Framework::GameStateManager;

namespace {

constexpr float kTypicalFlight = 2.3f;     // from the launch, until a drop has bounced
constexpr float kAfterBounceReach = 0.9f;  // arrival x over bounce x
constexpr float kReachMargin = 0.5f;       // beyond the outer lanes nothing can be batted
constexpr float kDodgeLanes = 3;           // how far the paddle steps aside to let one pass
// The hand: it leaves a drop two physics steps after the drop is due (batted by then), glides
// for at most kGlide and is still by kSettle before the next drop is due, the time the
// paddle's volumes take to trail it across the whole table.
constexpr double kLeaveAfter = 0.03;
constexpr double kGlide = 0.06;
constexpr double kSettle = 0.15;
constexpr double kHandStep = 0.01;  // between two of the glide's pointer moves
constexpr double kTapEvery = 0.01;  // keys: a tap a lane, as fast as the paddle glides one
constexpr double kTapHeld = 0.004;
constexpr int kLastLane = PaddleKeys::kLanes - 1;

}  // namespace

engine::Result<AutoplayMode> AutoplayMode::Parse(const std::string& text) {
    if (text == "perfect") return AutoplayMode{Kind::Perfect, 0};
    if (text == "miss") return AutoplayMode{Kind::Miss, 0};
    if (text == "keys") return AutoplayMode{Kind::Perfect, 0, Hand::Keys};
    if (text == "pad") return AutoplayMode{Kind::Perfect, 0, Hand::Pad};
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
    return engine::Error{cli::BadValue(
        "--autoplay", text, "expected perfect, miss, sloppy:P with P from 0 to 1, keys or pad")};
}

void AutoplayBot::HearLaunch(const std::string& drop, double flight) {
    heard_[drop] = {time().time, flight};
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
    PlanHand(now);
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
            if (const auto launch = heard_.find(drop.name()); launch != heard_.end()) {
                seen.heard = true;
                seen.arrival = launch->second.first + launch->second.second;
                seen.bounceAt = launch->second.first +
                                MoveToDestinationBasedOnPath::kTableShare * launch->second.second;
                heard_.erase(launch);
            } else {
                // Launched at a physics step of this frame, on average half a frame ago.
                seen.arrival = now - time().deltaTime / 2 + kTypicalFlight;
            }
            seen.letPass = mode.kind == AutoplayMode::Kind::Sloppy &&
                           random_.NextRange(0.0f, 1.0f) < mode.passShare;
        }
        See(seen, position, now);
        seen.last = position;
        seen.lastAt = now;
        seen.seenOnce = true;
    }
    std::erase_if(seen_, [&present](const auto& entry) { return !present.contains(entry.first); });
    // A launch whose drop never showed (gone within its first frame) is forgotten once due.
    std::erase_if(heard_, [now](const auto& entry) {
        return entry.second.first + entry.second.second < now;
    });
}

void AutoplayBot::See(Seen& seen, engine::Vector3 position, double now) const {
    if (seen.bounced) return;
    if (seen.heard) {
        // Past the bounce it flies straight and evenly from the bounce (x b) to the line (x 0.9 b):
        // how far along it is tells b, and so its lane.
        if (now < seen.bounceAt) return;
        const double along = std::clamp(
            (now - seen.bounceAt) / std::max(seen.arrival - seen.bounceAt, 1e-3), 0.0, 1.0);
        const float bounceX =
            feel.paddleLine.x + (position.x - feel.paddleLine.x) /
                                    (1 - (1 - kAfterBounceReach) * static_cast<float>(along));
        seen.arrivalX = feel.paddleLine.x + kAfterBounceReach * (bounceX - feel.paddleLine.x);
        seen.bounced = true;
        return;
    }
    if (!seen.seenOnce) return;
    const float rise = position.y - seen.last.y;
    if (rise < 0) seen.falling = true;
    if (!seen.falling || rise <= 0) return;
    // Unheard: the lowest point was the last frame's, the bounce, where the drop rested for that
    // frame. From there it flies straight to the line at an even speed, so two sightings give
    // the moment it arrives.
    seen.bounced = true;
    const double speed = (position.z - seen.last.z) / (now - seen.lastAt);
    if (speed < 0) seen.arrival = seen.lastAt + (feel.paddleLine.z - seen.last.z) / speed;
    seen.arrivalX = feel.paddleLine.x + kAfterBounceReach * (seen.last.x - feel.paddleLine.x);
}

// Each drop whose lane shows gets one glide, in the order they arrive; a drop's glide starts
// once the one before it is done with.
void AutoplayBot::PlanHand(double now) {
    if (time().timeScale <= 0) return;  // paused: nothing moves, nothing to plan for
    std::vector<Seen*> next;
    for (auto& [name, seen] : seen_) {
        if (seen.planned || !seen.bounced || seen.arrival < now) continue;
        if (seen.arrivalX < feel.xAtPoseStart - kReachMargin ||
            seen.arrivalX > feel.xAtPoseEnd + kReachMargin) {
            continue;
        }
        next.push_back(&seen);
    }
    std::sort(next.begin(), next.end(),
              [](const Seen* a, const Seen* b) { return a->arrival < b->arrival; });
    for (Seen* seen : next) {
        const double from = std::max(now, lastPlannedArrival_ + kLeaveAfter);
        if (mode.hand == AutoplayMode::Hand::Pointer) {
            const double to = std::max(from, std::min(from + kGlide, seen->arrival - kSettle));
            Glide(FingerFor(AimFor(*seen)), from, to);
        } else {
            const float laneWidth = (feel.xAtPoseEnd - feel.xAtPoseStart) / kLastLane;
            const float lane = (AimFor(*seen) - feel.xAtPoseStart) / laneWidth;
            TapTo(std::clamp(static_cast<int>(std::lround(lane)), 0, kLastLane), from);
        }
        seen->planned = true;
        lastPlannedArrival_ = std::max(lastPlannedArrival_, seen->arrival);
    }
}

double AutoplayBot::TapTo(int lane, double from) {
    const bool pad = mode.hand == AutoplayMode::Hand::Pad;
    const int step = lane > lane_ ? 1 : -1;
    const engine::KeyCode key =
        step > 0 ? (pad ? engine::KeyCode::GamepadRight : engine::KeyCode::RightArrow)
                 : (pad ? engine::KeyCode::GamepadLeft : engine::KeyCode::LeftArrow);
    double at = from;
    for (; lane_ != lane; lane_ += step, at += kTapEvery) {
        engine::InputEvent down{engine::InputEvent::Type::KeyDown};
        down.key = key;
        PushAt(down, at);
        engine::InputEvent up{engine::InputEvent::Type::KeyUp};
        up.key = key;
        PushAt(up, at + kTapHeld);
    }
    return at;
}

void AutoplayBot::PushAt(engine::InputEvent event, double at) {
    // The plan is on the game's clock; input events on the unscaled one.
    const engine::Time& clock = time();
    event.time = clock.unscaledTime + (at - clock.time) / clock.timeScale;
    engine().input().Push(event);
}

engine::KeyCode AutoplayBot::StartKey() const {
    return mode.hand == AutoplayMode::Hand::Pad ? engine::KeyCode::GamepadRight
                                                : engine::KeyCode::RightArrow;
}

float AutoplayBot::AimFor(const Seen& seen) const {
    if (!seen.letPass) return seen.arrivalX;
    const float lane = (feel.xAtPoseEnd - feel.xAtPoseStart) / 11;
    const float centre = (feel.xAtPoseStart + feel.xAtPoseEnd) / 2;
    return seen.arrivalX + (seen.arrivalX < centre ? kDodgeLanes : -kDodgeLanes) * lane;
}

float AutoplayBot::FingerFor(float paddleX) const {
    const float width = static_cast<float>(engine().screen().width);
    const float poseTime = (paddleX - feel.xAtPoseStart) / (feel.xAtPoseEnd - feel.xAtPoseStart);
    return pressX_ + (poseTime - pressPoseTime_) * width / feel.paddleSpeed;
}

double AutoplayBot::Glide(float finger, double from, double to) {
    if (std::abs(finger - fingerX_) < 0.25f) return from;
    const float height = static_cast<float>(engine().screen().height) / 2;
    const float start = fingerX_;
    const int moves = std::max(1, static_cast<int>(std::ceil((to - from) / kHandStep)));
    for (int i = 1; i <= moves; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(moves);
        engine::InputEvent event{engine::InputEvent::Type::PointerMove};
        event.position = {start + (finger - start) * share, height};
        PushAt(event, from + (to - from) * share);
    }
    fingerX_ = finger;
    return to;
}

void AutoplayBot::Press() {
    const engine::Screen& screen = engine().screen();
    engine().input().ForgetQueuedAfter(time().unscaledTime);
    // A new start: every drop still to come gets its way from here.
    for (auto& [name, seen] : seen_)
        seen.planned = false;
    lastPlannedArrival_ = 0;
    if (mode.hand != AutoplayMode::Hand::Pointer) {
        // A key starts the life; the paddle heads on from where it stands.
        const float x = paddle ? paddle->position().x : 0.0f;
        lane_ = std::clamp(static_cast<int>(std::lround((x - feel.xAtPoseStart) * kLastLane /
                                                        (feel.xAtPoseEnd - feel.xAtPoseStart))),
                           0, kLastLane);
        engine::InputEvent down{engine::InputEvent::Type::KeyDown};
        down.key = StartKey();
        engine().input().Push(down);
        engine::InputEvent up{engine::InputEvent::Type::KeyUp};
        up.key = StartKey();
        engine().input().Push(up);
        pressed_ = true;  // playing; no finger stays down
        return;
    }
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
    engine().input().ForgetQueuedAfter(time().unscaledTime);
    if (mode.hand != AutoplayMode::Hand::Pointer) {
        pressed_ = false;
        return;
    }
    engine::InputEvent event{engine::InputEvent::Type::PointerUp};
    event.position = {fingerX_, static_cast<float>(engine().screen().height) / 2};
    engine().input().Push(event);
    pressed_ = false;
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
    if (auto* driver = engine.FindObjectOfType<RhytmizationManager>(true)) {
        driver->noteSpawned.Subscribe(bot, [&bot](int, PaintDrop& drop) {
            if (drop.movingLogic)
                bot.HearLaunch(drop.gameObject().name(), drop.movingLogic->animTime);
        });
    }
    bot.gameStateManager = controller;
    bot.loadingCanvas = controller.loadingCanvas;
    return bot;
}
