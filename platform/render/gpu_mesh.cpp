/*
 * Uploads a MeshData once into static buffers and records its vertex layout in a vertex array, so
 * that Draw() only has to bind that array. Both need the GL context current. The program in use
 * must read its attributes from the slots set here.
 */
#include "platform/render/gpu_mesh.h"

#include "platform/render/shaders.h"

#include <cstddef>

namespace engine::render {

GpuMesh::GpuMesh(const MeshData& mesh)
    : vao_(MakeVertexArray()),
      vertices_(MakeBuffer()),
      indices_(MakeBuffer()),
      count_(static_cast<GLsizei>(mesh.indices.size())) {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array stores this binding, so it has to be made while vao_ is bound; Draw()
    // relies on it to find the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Unbound so that a later index buffer binding can't replace this mesh's.
    glBindVertexArray(0);
}

void GpuMesh::Draw() const {
    glBindVertexArray(vao_.get());
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine::render
