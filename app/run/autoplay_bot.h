#pragma once
// A player made of scripted touches. It watches the drops in flight as a player sees them
// (each frame's positions once they are drawn), predicts where and when each meets the paddle
// line, and drags the paddle there. Modes: perfect; miss (touches only to start a life, never
// moves); sloppy (lets a seeded random share of the drops pass).
//
// What it sees and what it does are a frame apart, like a player's eyes and finger: a touch
// moves the paddle the next frame, and the paddle's volumes follow it one short tween later.
// So it leaves a drop for the next one once the first is due on the line, not once it sees it
// batted: the paddle's volumes move only after the physics steps that test it there.

#include "platform/engine/component.h"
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
    Kind kind = Kind::Perfect;
    float passShare = 0;  // sloppy: the share of drops let through

    // "perfect", "miss" or "sloppy:P" with P in [0, 1].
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
    void LateUpdate() override;
    // A bot taken away lifts its finger, or the press would stay down for whoever comes next.
    void OnDisable() override;

  private:
    struct Seen {
        engine::Vector3 last{0, 0, 0};
        double lastAt = 0;
        bool falling = false;
        bool bounced = false;
        double arrival = 0;  // at the paddle line
        float arrivalX = 0;
        bool letPass = false;
        bool arrived = false;  // on the paddle line by now
        bool batted = false;
    };

    void Observe(double now);
    void See(Seen& seen, engine::Vector3 position, double now) const;
    bool HintWaiting() const;
    void Press();
    void Release();
    void MoveFingerTo(float paddleX);
    float TargetX() const;

    engine::Random random_;
    std::map<std::string, Seen> seen_;  // by drop name (unique in the scene)
    bool pressed_ = false;
    float pressX_ = 0;
    float pressPoseTime_ = 0.5f;
    float fingerX_ = 0;
};

// Seats a bot on `seat` to play the game scene around `controller`: its feel from the scene's
// layout, and the drops, the paddle and the touch hint it watches found in that scene.
AutoplayBot& SeatAutoplayBot(engine::GameObject& seat,
                             Kivomar::Framework::GameStateManager& controller, AutoplayMode mode,
                             std::uint64_t seed);
