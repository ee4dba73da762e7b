/*
 * Converts between world space, eye space and pixels. WorldToScreenPoint goes through the view and
 * projection matrices; ScreenToWorldPoint undoes this from the field of view and a given depth,
 * and ScreenPointToRay is built on it. Matrices are computed afresh on each call, so changes to
 * the transform, lens fields or screen size take effect at once.
 */
#include "platform/graphics/camera.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

Camera* Camera::main(const Engine& engine) {
    Camera* any = nullptr;
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (any == nullptr) any = camera;
    }
    return any;
}

float Camera::aspect() const {
    const Screen& screen = engine().screen();
    // A screen without height counts as square, which avoids dividing by zero.
    return screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Our objects look along +z; eye space looks along -z, so z flips. Scale is ignored.
    const Matrix4 pose =
        glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // The flip is applied after the inverse pose, so it mirrors eye space and not the world. A
    // point 5 units ahead ends at eye z = -5.
    return glm::scale(Matrix4(1), Vector3{1, 1, -1}) * glm::inverse(pose);
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 eye = worldToCameraMatrix() * Vector4(world, 1);
    const Vector4 clip = projectionMatrix() * eye;
    const Screen& screen = engine().screen();
    const Vector2 ndc = Vector2(clip) / clip.w;
    // Returns depth in world units instead of the projected z, so the result can be fed back to
    // ScreenToWorldPoint. It is negative behind the camera.
    return {(ndc.x + 1) * 0.5f * screen.width, (ndc.y + 1) * 0.5f * screen.height, -eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Screen& screen = engine().screen();
    const float ndcX = screenPoint.x / screen.width * 2 - 1;
    const float ndcY = screenPoint.y / screen.height * 2 - 1;
    // Half the height of the view at that depth: with a 60 degree field of view and depth 10,
    // tan(30°) * 10 is about 5.77.
    const float halfHeight = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * screenPoint.z;
    const Vector4 eye{ndcX * halfHeight * aspect(), ndcY * halfHeight, -screenPoint.z, 1};
    return Vector3(glm::inverse(worldToCameraMatrix()) * eye);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screenPoint, nearClipPlane});
    // The second point lies one unit deeper, not one unit further along the ray. Away from the
    // screen centre the two are more than 1 apart, hence the normalize.
    const Vector3 farPoint = ScreenToWorldPoint({screenPoint, nearClipPlane + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
