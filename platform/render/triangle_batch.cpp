/*
 * Gathers coloured, textured vertices in a CPU vector and draws them as one triangle list. The
 * constructor records the vertex layout once; callers then add triangles or quads and call Flush,
 * which uploads, draws and empties the vector. One Flush means one texture and one matrix, so a
 * change of either needs a Flush in between.
 */
#include "platform/render/triangle_batch.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine::render {

Vector4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

TriangleBatch::TriangleBatch() : vao_(MakeVertexArray()), buffer_(MakeBuffer()) {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(kColorSlot);
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, uv)));
    glBindVertexArray(0);
}

void TriangleBatch::AddTriangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void TriangleBatch::AddQuad(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c,
                            const ColorVertex& d) {
    // The quad is split along the a-c diagonal into a, b, c and a, c, d; corners given crosswise
    // would fold it.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void TriangleBatch::Flush(const UnlitProgram& program, const Matrix4& viewProj, GLuint texture) {
    if (vertices_.empty()) return;
    glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(program.texture, 0);
    glBindVertexArray(vao_.get());
    // The vertex array does not remember this binding, so the upload below needs it made anew.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    // Respecifying the whole store lets the driver hand out new memory while earlier draws still
    // read the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(ColorVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Clearing keeps the capacity, so the next batch rarely allocates.
    vertices_.clear();
}

}  // namespace engine::render
