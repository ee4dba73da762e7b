#pragma once
// A perspective camera looking along its object's forward (+z) axis, with y up. Screen points
// are pixels with the origin bottom-left (as touches are) and z the distance in world units in
// front of the camera along its forward axis. The aspect follows the engine's screen.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class Engine;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;  // cameras draw in ascending depth
    // The scene fits this camera to the window's shape itself; the window's framing (which keeps
    // a 16:9 width) leaves it alone.
    bool framedByScene = false;

    // The enabled camera on an active object tagged "MainCamera", else any enabled one.
    static Camera* main(const Engine& engine);

    float aspect() const;
    // World to eye space; the eye looks down -z as OpenGL expects.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
};

}  // namespace engine
