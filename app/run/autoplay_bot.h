#pragma once
// A player made of scripted touches. It hears each note launch its drop (so it knows when the
// drop meets the paddle line), watches the drops in flight as a player sees them (each frame's
// positions once they are drawn) to learn where, and drags the paddle there. Modes: perfect;
// miss (touches only to start a life, never moves); sloppy (lets a seeded random share of the
// drops pass).
//
// It moves like a hand, not once a frame: once a drop's lane shows (after its bounce) it plans
// the finger's glide to it, from just after the drop before it has been batted to a settling
// time before this one arrives, as pointer moves stamped with their own moments. A long frame
// then carries several moves, and each physics step sees the finger where the hand was.

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/result.h"
#include "platform/engine/transform.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PaddleController;
class TutManager;
namespace Kivomar::Framework {
class GameStateManager;
}

struct AutoplayMode {
    enum class Kind { Perfect, Miss, Sloppy };
    // What it plays with: a finger on the screen, the keyboard's arrows, or a gamepad's d-pad.
    enum class Hand { Pointer, Keys, Pad };
    Kind kind = Kind::Perfect;
    float passShare = 0;  // sloppy: the share of drops let through
    Hand hand = Hand::Pointer;

    // "perfect", "miss", "sloppy:P" with P in [0, 1], or "keys" / "pad" (perfect, with key or
    // gamepad events only).
    static engine::Result<AutoplayMode> Parse(const std::string& text);
};

// How the paddle answers the finger, as a player learns it: where the paddle stands at pose
// times 0 and 1, the drag gain, and the paddle line (from the path's end point).
struct PaddleFeel {
    float xAtPoseStart = 0;
    float xAtPoseEnd = 1;
    float paddleSpeed = 1;
    engine::Vector3 paddleLine{0, 0, 0};
};

class AutoplayBot : public engine::Component {
  public:
    AutoplayMode mode;
    PaddleFeel feel;
    engine::Ref<engine::Transform> drops;  // the parent of the drops in flight
    engine::Ref<engine::Transform> paddle;
    engine::Ref<TutManager> tutManager;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    engine::Ref<engine::GameObject> loadingCanvas;

    explicit AutoplayBot(std::uint64_t seed) : random_(seed) {}
    // A drop's note was launched now, at a physics step, to meet the line `flight` seconds on.
    void HearLaunch(const std::string& drop, double flight);
    void LateUpdate() override;
    // A bot taken away lifts its finger, or the press would stay down for whoever comes next.
    void OnDisable() override;

  private:
    struct Seen {
        engine::Vector3 last{0, 0, 0};
        double lastAt = 0;
        bool heard = false;  // its launch was heard: `arrival` is exact
        double bounceAt = 0;
        bool seenOnce = false;
        bool falling = false;
        bool bounced = false;  // its lane shows: `arrivalX` holds
        double arrival = 0;    // at the paddle line
        float arrivalX = 0;
        bool letPass = false;
        bool planned = false;  // the finger's way to it is queued
    };

    void Observe(double now);
    void See(Seen& seen, engine::Vector3 position, double now) const;
    bool HintWaiting() const;
    void Press();
    void Release();
    void PlanHand(double now);
    float AimFor(const Seen& seen) const;
    float FingerFor(float paddleX) const;
    // Queues a glide of the finger to `finger`, from `from` to `to` (scaled seconds); returns
    // when the hand is done.
    double Glide(float finger, double from, double to);
    // Queues taps of the lane keys from `from` (scaled seconds) until the paddle heads for
    // `lane`; returns when the last tap is done.
    double TapTo(int lane, double from);
    void PushAt(engine::InputEvent event, double at);  // `at` on the game's clock
    engine::KeyCode StartKey() const;

    engine::Random random_;
    std::map<std::string, Seen> seen_;                        // by drop name (unique in the scene)
    std::map<std::string, std::pair<double, double>> heard_;  // launch moment and flight
    bool pressed_ = false;
    float pressX_ = 0;
    float pressPoseTime_ = 0.5f;
    float fingerX_ = 0;              // where the queued moves leave the finger
    int lane_ = 0;                   // keys: the lane the queued taps leave the paddle heading for
    double lastPlannedArrival_ = 0;  // of the drop the latest glide went to
};

// Seats a bot on `seat` to play the game scene around `controller`: its feel from the scene's
// layout, and the drops, the paddle and the touch hint it watches found in that scene.
AutoplayBot& SeatAutoplayBot(engine::GameObject& seat,
                             Kivomar::Framework::GameStateManager& controller, AutoplayMode mode,
                             std::uint64_t seed);
