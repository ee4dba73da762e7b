#pragma once
// Draws what one camera sees: opaque meshes first with depth, then everything that blends
// (sprites, trails, particles, textured or see-through meshes) by sortingOrder, far to near within
// an order.

#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"
#include "platform/render/gpu_resources.h"

namespace engine::render {

void DrawCamera(Engine& engine, const Camera& camera, GpuResources& gpu, int width, int height);

}  // namespace engine::render
