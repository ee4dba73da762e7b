/*
 * Measures the distance to the main camera after each update and switches the listed renderers
 * only when the near or far answer changes.
 */
#include "progression/visitors/figure_detail.h"

#include "platform/engine/transform.h"

void FigureDetail::LateUpdate() {
    if (!camera_) camera_ = engine::Camera::main(engine());
    if (!camera_) return;
    const bool near =
        glm::length(camera_->transform().position() - transform().position()) < farDistance;
    if (near == shown_) return;
    shown_ = near;
    for (const engine::Ref<engine::Renderer>& renderer : details) {
        if (renderer) renderer->SetEnabled(near);
    }
}
