#pragma once
// The game scene's geometry, in world units, and why each number is what it is.
//
// Drops fly from the spawn point S toward the paddle line E along -z. With E.x = 0 a drop of
// lane l (s = l - 6) bounces on the table at x = 0.45 s and reaches the paddle line at
// x = 0.9 * 0.45 s = 0.405 s, so neighbouring lanes arrive 0.405 apart, lanes 0 and 11 at
// -2.43 and +2.025. Past the line a missed drop flies straight to (0.567 s, E.y, E.z - 8).

#include "platform/engine/math.h"

namespace layout {

inline constexpr engine::Vector3 kEndMovePoint{0, 1, 0};            // E
inline constexpr engine::Vector3 kStartingSpawnPoint{0, 2.5f, 20};  // S: the table's far end
inline constexpr float kLaneStepAtPaddle = 0.405f;
inline constexpr float kLane0AtPaddle = -6 * kLaneStepAtPaddle;  // -2.43
inline constexpr float kLane11AtPaddle = 5 * kLaneStepAtPaddle;  // +2.025
inline constexpr float kArrivalY = kEndMovePoint.y + 0.8f;       // drops meet the paddle here

// Drops: a small trigger sphere inside a larger visible body.
inline constexpr float kDropColliderRadius = 0.1f;
inline constexpr float kDropBodyDiameter = 0.42f;

// The table's top lies where drops bounce (E.y - 0.8) less the body's radius.
inline constexpr float kTableTop = kEndMovePoint.y - 0.8f - kDropBodyDiameter / 2;

// The paddle sits just behind the line; its pose clip moves it from lane 0 (t = 0) to lane 11
// (t = 1), so every lane is one pose time (1/11 apart).
inline constexpr engine::Vector3 kPaddleRig{0, kArrivalY, -0.3f};

// Hit volume: in x a half width of 0.15, so with the drop's 0.1 it bats a drop within 0.25 of
// the paddle centre — its own lane, never a neighbour 0.405 away. In z it ends 0.05 before the
// line, so a drop touches it only once it has reached the line (never on the way in) and is
// then batted at the first physics step; it reaches 1.5 behind the line, so a drop whose lane
// the paddle covers cannot pass through between two steps (a missed drop moves about 0.55 per
// step there).
inline constexpr engine::Vector3 kHitVolumeCentre{0, kArrivalY, -0.775f};
inline constexpr engine::Vector3 kHitVolumeSize{0.3f, 1.0f, 1.45f};
// Strike volume: entered just before the line by a drop of the paddle's lane (half width 0.3).
inline constexpr engine::Vector3 kStrikeVolumeCentre{0, kArrivalY, 0.45f};
inline constexpr engine::Vector3 kStrikeVolumeSize{0.6f, 1.2f, 1.5f};
// Paddle local x limits (the drag clamp) are the pose clip's own ends.
inline constexpr float kPaddleMin = kLane0AtPaddle;
inline constexpr float kPaddleMax = kLane11AtPaddle;
// Full lane range for 2/3 of a screen width of finger travel.
inline constexpr float kPaddleSpeed = 1.5f;

// Behind the paddle every missed drop first crosses one side volume (z -2..-4), then the miss
// catcher (z -4..-6). At z = -3 a lane sits at 0.466 s: lanes 0-5 at -2.8..-0.47 (left),
// 6-11 at 0..2.33 (right). The gap between the volumes (-0.25..-0.15) keeps lane 6 (x 0, seen
// as 0 +- 0.1) out of the left one and lane 5 out of the right one. Both volumes and the catcher
// are 12 wide and 3 high, so all lanes fit, and 2 deep, about four physics steps of a miss.
// Batted drops fly to +z, away from all three.
inline constexpr engine::Vector3 kLeftVolumeCentre{-3.125f, 1.2f, -3};
inline constexpr engine::Vector3 kLeftVolumeSize{5.75f, 3, 2};
inline constexpr engine::Vector3 kRightVolumeCentre{2.925f, 1.2f, -3};
inline constexpr engine::Vector3 kRightVolumeSize{6.15f, 3, 2};
inline constexpr engine::Vector3 kMissCatcherCentre{0, 1.2f, -5};
inline constexpr engine::Vector3 kMissCatcherSize{12, 3, 2};
// The drop launched at scene start (lane 100) meets the line at x 38 and ends at x 53: far
// outside every volume (|x| <= 6), so it counts nothing.

// The canvas: 13 x 8.4, upright behind the spawn point, facing the camera; batted drops burst
// 2 in front of it.
inline constexpr engine::Vector3 kCanvasCentre{0, 6.5f, 24};

// Camera: behind the paddle, looking down the table at the canvas. Its z is the rig's zoom
// (-10 rest, -8 pulled in). A narrow view frames the paddle near the bottom edge and the
// canvas's top near the top edge (the bar sits above it); the ending pivot (+2.5 up, +17 in)
// then faces the canvas head on, filling about four fifths of the height.
inline constexpr engine::Vector3 kCameraPosition{0, 4.5f, -10};
inline constexpr float kCameraPitch = 2;
inline constexpr float kCameraFieldOfView = 34;

}  // namespace layout
