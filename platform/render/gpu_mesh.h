#pragma once
// A primitive's triangles on the GPU, drawn with the lit program.

#include "platform/render/gl_handles.h"
#include "platform/render/primitive_meshes.h"

namespace engine::render {

class GpuMesh {
  public:
    explicit GpuMesh(const MeshData& mesh);
    void Draw() const;

  private:
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei count_;
};

}  // namespace engine::render
