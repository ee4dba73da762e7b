#pragma once
// Contact along a straight motion: whether `b`, moving by `motion` from where it is, touches `a`
// at any point of the way, and the share of the way (0..1) at which it first does. Both keep
// their orientation; with two moving shapes, pass `b`'s motion relative to `a`. Exact for these
// shapes (no sampling), so no move is too long.

#include "platform/physics/shapes.h"

#include <optional>

namespace engine {

std::optional<float> ContactAlong(const CollisionShape& a, const CollisionShape& b, Vector3 motion);

std::optional<float> ContactAlong(const SphereShape& a, const SphereShape& b, Vector3 motion);
std::optional<float> ContactAlong(const OrientedBox& box, const SphereShape& sphere,
                                  Vector3 motion);
// Separating axes over the time of the move: the touch is where every axis overlaps at once.
std::optional<float> ContactAlong(const OrientedBox& a, const OrientedBox& b, Vector3 motion);

// The shape's centre, and the shape moved by `offset`.
Vector3 CentreOf(const CollisionShape& shape);
CollisionShape Moved(const CollisionShape& shape, Vector3 offset);

}  // namespace engine
