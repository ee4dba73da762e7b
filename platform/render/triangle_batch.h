#pragma once
// Unlit, vertex-coloured triangles collected on the CPU and drawn with one texture: sprites,
// trail ribbons, particle billboards and UI quads. The buffer is reused frame to frame.

#include "platform/engine/math.h"
#include "platform/render/gl_handles.h"
#include "platform/render/shaders.h"

#include <vector>

namespace engine::render {

struct ColorVertex {
    Vector3 position;
    Vector4 color;
    Vector2 uv;
};

class TriangleBatch {
  public:
    TriangleBatch();

    void AddTriangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c);
    // Corners in order around the quad.
    void AddQuad(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c,
                 const ColorVertex& d);

    // Draws what was added with `texture` through `program` (already in use) and empties.
    void Flush(const UnlitProgram& program, const Matrix4& viewProj, GLuint texture);

  private:
    std::vector<ColorVertex> vertices_;
    GlVertexArray vao_;
    GlBuffer buffer_;
};

Vector4 ToVector(const Color& color);
// Component-wise product: tints, material colours, gradients.
inline Color Modulate(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine::render
