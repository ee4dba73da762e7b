/*
 * Implements the colour, vector and rotation helpers. Euler and EulerAngles share one axis order,
 * so changing it in one means changing the matrix elements read in the other.
 */
#include "platform/engine/math.h"

namespace engine {

Color Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Quaternion Euler(const Vector3& degrees) {
    const Vector3 r = degrees * Mathf::Deg2Rad;
    const Quaternion qx = glm::angleAxis(r.x, Vector3{1, 0, 0});
    const Quaternion qy = glm::angleAxis(r.y, Vector3{0, 1, 0});
    const Quaternion qz = glm::angleAxis(r.z, Vector3{0, 0, 1});
    return qy * qx * qz;
}

namespace {
// fmod leaves a value between -360 and 360, so one turn at most is missing: -190 becomes 170, 540
// becomes 180, and -180 becomes 180.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& rotation) {
    // For R = Ry * Rx * Rz: m[2][1] (row 1, column 2) = -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = -m[2][1];
    float x, y, z;
    // Also keeps a sine that rounding pushed past 1 away from asin.
    if (std::abs(sinX) > 0.99999f) {
        // Gimbal lock: fold Z into Y.
        x = std::copysign(Mathf::PI / 2, sinX);
        // Y and Z now turn about the same axis, so just their combination can be recovered:
        // Euler(90, 30, 10) reads back as (90, 20, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
            WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Quaternion{1, 0, 0, 0};
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // Looking straight up with the default `up`, this gives (1, 0, 0), so right stays on +x.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3{0, 0, -1}, f);  // forward parallel to up
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    // Columns are the rotated x, y, z axes; +z is forward.
    return glm::quat_cast(glm::mat3(r, u, f));
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // Returning the target itself avoids overshoot and rounding drift. The zero test prevents a
    // division by zero when maxDistance is negative.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}

}  // namespace engine
