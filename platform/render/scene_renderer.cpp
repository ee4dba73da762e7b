/*
 * Draws one frame: clear, then the enabled cameras in order of depth, then the canvases over the
 * result. The passes share the GPU resources owned here, and the error log is checked after each
 * step so that an error is named after the pass it followed. The caches are trimmed last, once
 * both passes have run.
 */
#include "platform/render/scene_renderer.h"

#include "platform/graphics/camera.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/ui_pass.h"
#include "platform/render/world_pass.h"

#include <algorithm>

namespace engine::render {
namespace {

// Texts not drawn for this many frames give back their textures.
constexpr long kTextLifetimeFrames = 120;

}  // namespace

Result<std::unique_ptr<SceneRenderer>> SceneRenderer::Create() {
    Result<std::unique_ptr<GpuResources>> gpu = GpuResources::Create();
    if (!gpu) return Error{gpu.error()};
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(gpu).value()));
}

SceneRenderer::SceneRenderer(std::unique_ptr<GpuResources> gpu) : gpu_(std::move(gpu)) {}
SceneRenderer::~SceneRenderer() = default;

uint64_t SceneRenderer::textureUploads() const {
    return gpu_->textures->uploadCount();
}

bool SceneRenderer::Draw(Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return false;  // a minimised window
    glEnable(GL_BLEND);
    // Half-opaque red arrives as (0.5, 0, 0, 0.5); over white it gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the programs put out premultiplied colour
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glErrors_.Check("clear");

    std::vector<Camera*> cameras;
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (camera->enabled()) cameras.push_back(camera);
    }
    // Lower depths draw first. The stable sort leaves cameras of equal depth in the order the
    // engine returned them, so their order does not depend on the sort.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        DrawCamera(engine, *camera, *gpu_, width, height);
        glErrors_.Check("world");
    }
    const bool drewUi = DrawCanvases(engine, *gpu_, width, height);
    glErrors_.Check("interface");

    gpu_->textures->DropUnused();
    gpu_->texts->DropOlderThan(engine.time().frameCount, kTextLifetimeFrames);
    // False tells the caller that the frame holds nothing but the clear colour.
    return !cameras.empty() || drewUi;
}

}  // namespace engine::render
