#pragma once
// What both render passes draw with: the programs, the primitive meshes, the triangle
// batch, and the texture and text caches.

#include "platform/engine/result.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/shaders.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/render/triangle_batch.h"

#include <map>
#include <memory>
#include <utility>

namespace engine::render {

struct GpuResources {
    LitProgram matte;
    LitProgram glossy;
    UnlitProgram unlit;
    std::map<std::pair<PrimitiveType, MeshDetail>, std::unique_ptr<GpuMesh>> meshes;
    std::unique_ptr<TriangleBatch> batch;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextCache> texts;

    // Needs a current GL context.
    static Result<std::unique_ptr<GpuResources>> Create();
};

}  // namespace engine::render
