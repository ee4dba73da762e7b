#pragma once
// Draws the UI draw list over the world, in screen pixels, back to front.

#include "platform/engine/engine.h"
#include "platform/render/gpu_resources.h"

namespace engine::render {

void DrawCanvases(Engine& engine, GpuResources& gpu, int width, int height);

}  // namespace engine::render
