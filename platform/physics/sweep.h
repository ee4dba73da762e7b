#pragma once
// Contact along a straight motion: whether `b`, moving by `motion` from where it is, touches `a`
// at any point of the way. Both keep their orientation; with two moving shapes, pass `b`'s
// motion relative to `a`. Exact for these shapes (no sampling), so no move is too long.

#include "platform/physics/shapes.h"

namespace engine {

bool OverlapsAlong(const CollisionShape& a, const CollisionShape& b, Vector3 motion);

bool OverlapsAlong(const SphereShape& a, const SphereShape& b, Vector3 motion);
bool OverlapsAlong(const OrientedBox& box, const SphereShape& sphere, Vector3 motion);
// Separating axes over the time of the move: the touch is where every axis overlaps at once.
bool OverlapsAlong(const OrientedBox& a, const OrientedBox& b, Vector3 motion);

// The shape's centre, and the shape moved by `offset`.
Vector3 CentreOf(const CollisionShape& shape);
CollisionShape Moved(const CollisionShape& shape, Vector3 offset);

}  // namespace engine
