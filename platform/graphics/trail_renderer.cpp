/*
 * Ages out and extends the trail on each LateUpdate, keeping points_ ordered oldest first.
 */
#include "platform/graphics/trail_renderer.h"

#include "platform/engine/transform.h"

#include <algorithm>

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = Component::time().time;
    std::erase_if(points_, [&](const TrailPoint& point) { return now - point.time > time; });
    // Expiry comes before this check, so a trail that stops emitting still shrinks away.
    if (!emitting) return;
    const Vector3 position = transform().position();
    if (points_.empty() || Distance(points_.back().position, position) >= minVertexDistance) {
        points_.push_back({position, now});
    }
}

}  // namespace engine
