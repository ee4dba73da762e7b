#pragma once
// Draws the UI draw list over the world, in screen pixels, back to front.

#include "platform/engine/engine.h"
#include "platform/render/gpu_resources.h"

namespace engine::render {

// False when no canvas had anything to draw.
bool DrawCanvases(Engine& engine, GpuResources& gpu, int width, int height);

}  // namespace engine::render
