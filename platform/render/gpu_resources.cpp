/*
 * Builds the three programs, then the meshes and caches, and hands back the first program error
 * before any mesh is uploaded.
 */
#include "platform/render/gpu_resources.h"

namespace engine::render {

Result<std::unique_ptr<GpuResources>> GpuResources::Create() {
    auto resources = std::make_unique<GpuResources>();
    Result<LitProgram> matte = BuildMatteProgram();
    if (!matte) return Error{matte.error()};
    Result<LitProgram> glossy = BuildGlossyProgram();
    if (!glossy) return Error{glossy.error()};
    Result<UnlitProgram> unlit = BuildUnlitProgram();
    if (!unlit) return Error{unlit.error()};
    resources->matte = std::move(matte).value();
    resources->glossy = std::move(glossy).value();
    resources->unlit = std::move(unlit).value();
    // Gives each listed shape an entry at both details, 12 meshes in all. Cube, plane and quad
    // ignore detail, so their two entries hold equal triangles, but a lookup by {type, detail}
    // needs no special case for them.
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
          PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
        for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Low}) {
            resources->meshes[{type, detail}] =
                std::make_unique<GpuMesh>(BuildPrimitive(type, detail));
        }
    }
    resources->batch = std::make_unique<TriangleBatch>();
    resources->textures = std::make_unique<TextureCache>();
    resources->texts = std::make_unique<TextCache>();
    return resources;
}

}  // namespace engine::render
