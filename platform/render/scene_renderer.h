#pragma once
// Draws an engine's scenes into the current GL context: every enabled camera in ascending depth,
// then the UI canvases on top.

#include "platform/engine/engine.h"
#include "platform/engine/result.h"
#include "platform/render/gl_error_log.h"

#include <cstdint>
#include <memory>

namespace engine::render {

struct GpuResources;

class SceneRenderer {
  public:
    // Needs a current OpenGL 3.3 core context, which must outlive the renderer.
    static Result<std::unique_ptr<SceneRenderer>> Create();

    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False for a frame that is the clear colour alone: no camera and nothing on a canvas.
    bool Draw(Engine& engine, int width, int height);
    // Texture uploads so far: a texture goes up again only after its Apply().
    uint64_t textureUploads() const;

  private:
    explicit SceneRenderer(std::unique_ptr<GpuResources> gpu);
    std::unique_ptr<GpuResources> gpu_;
    GlErrorLog glErrors_;
};

}  // namespace engine::render
