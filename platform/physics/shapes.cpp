/*
 * Computes world bounds and yes-or-no overlaps for spheres and oriented boxes. The variant
 * overload of Overlaps picks the exact test for the pair at compile time, swapping the arguments
 * when the box comes second. Each test compares distances with <=, so surfaces that just touch
 * count as overlapping.
 */
#include "platform/physics/shapes.h"

#include <cmath>

namespace engine {
namespace {

// Edge pairs that are (nearly) parallel give a degenerate cross product; the slack keeps
// them from reporting a separation that is only rounding.
constexpr float kParallelSlack = 1e-5f;

// Depends on the template argument, so the static_assert that uses it fires only when an unhandled
// shape pair is instantiated.
template <class>
[[maybe_unused]] constexpr bool kAlwaysFalse = false;

}  // namespace

bool Bounds::Intersects(const Bounds& other) const {
    // Per axis, the centre distance less both half sizes; one positive component is enough to
    // separate. Centres 3 apart with extents 1 and 1.5 leave a gap of 0.5.
    const Vector3 gap = glm::abs(center - other.center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds BoundsOf(const CollisionShape& shape) {
    return std::visit(
        [](const auto& s) -> Bounds {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, SphereShape>) {
                return {s.center, Vector3(s.radius)};
            } else {
                // Each world extent is the box's projection on that world axis.
                const glm::mat3 absAxes{glm::abs(s.axes[0]), glm::abs(s.axes[1]),
                                        glm::abs(s.axes[2])};
                // Example: half size (2, 1, 1) turned 45° about z reaches 0.707 * 2 + 0.707 * 1,
                // about 2.12, along world x.
                return {s.center, absAxes * s.halfSize};
            }
        },
        shape);
}

bool Overlaps(const SphereShape& a, const SphereShape& b) {
    const Vector3 offset = a.center - b.center;
    const float reach = a.radius + b.radius;
    // Compares squares to avoid the root; reach must not be negative, or squaring would hide its
    // sign.
    return glm::dot(offset, offset) <= reach * reach;
}

bool Overlaps(const OrientedBox& box, const SphereShape& sphere) {
    // The axes are orthonormal, so the transpose is the inverse rotation and brings the sphere's
    // centre into the box's frame.
    const Vector3 local = glm::transpose(box.axes) * (sphere.center - box.center);
    // A centre inside the box clamps to itself, giving offset zero and so an overlap.
    const Vector3 closest = glm::clamp(local, -box.halfSize, box.halfSize);
    const Vector3 offset = local - closest;
    return glm::dot(offset, offset) <= sphere.radius * sphere.radius;
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    // r[i][j]: b's axis j in a's frame; t: b's centre in a's frame.
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
        }
    }
    const Vector3 d = b.center - a.center;
    const Vector3 t{glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const Vector3& ea = a.halfSize;
    const Vector3& eb = b.halfSize;

    for (int i = 0; i < 3; ++i) {  // a's face axes
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // One axis with a gap proves the boxes apart; reaching the end of all three loops means
        // none was found.
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {  // b's face axes
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // Projects the centre offset on b's axis j using a's frame, where column j of r holds that
        // axis.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {  // cross products of an a axis and a b axis
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // On the axis a_i x b_j, a's own axis i projects to zero, so only its other two half
            // sizes count; the same holds for b's axis j below.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}

bool Overlaps(const CollisionShape& a, const CollisionShape& b) {
    return std::visit(
        [](const auto& x, const auto& y) {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            // Same-type pairs must be caught first, or two boxes would be ambiguous with the mixed
            // cases.
            if constexpr (std::is_same_v<X, Y>) {
                return Overlaps(x, y);
            } else if constexpr (std::is_same_v<X, OrientedBox>) {
                return Overlaps(x, y);
            } else if constexpr (std::is_same_v<Y, OrientedBox>) {
                return Overlaps(y, x);
            } else {
                static_assert(kAlwaysFalse<X>, "a shape pair without an overlap test");
            }
        },
        a, b);
}

}  // namespace engine
